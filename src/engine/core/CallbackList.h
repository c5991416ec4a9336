#pragma once
// A list of handlers raised in subscription order. Handlers are identified by a token, or by owner
// and member function so the same pair can be removed again. A handler whose owner has been destroyed
// is skipped and dropped. Raising runs a snapshot, so handlers may add or remove handlers (even
// themselves) during a raise: added ones run from the next raise, removed ones are not called.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"

namespace eng {

using CallbackToken = uint64_t;

template <class... Args>
class CallbackList {
public:
    using Fn = std::function<void(Args...)>;

    CallbackList() = default;
    /// A list made holding one handler that does nothing, so raising it never finds it empty.
    static CallbackList WithNoOp() {
        CallbackList list;
        list.Add([](Args...) {});
        return list;
    }

    CallbackToken Add(Fn fn) { return Push(std::move(fn), nullptr, {}, nullptr); }

    /// Adds a handler owned by an object: it ends when the owner is destroyed.
    template <class C>
    CallbackToken Add(C* owner, Fn fn) {
        return Push(std::move(fn), owner, {}, LifeOf(owner));
    }

    /// Adds owner->member as a handler; Remove(owner, member) removes it again.
    template <class C>
    CallbackToken Add(C* owner, void (C::*member)(Args...)) {
        return Push([owner, member](Args... a) { (owner->*member)(a...); }, owner, KeyOf(member),
                    LifeOf(owner));
    }

    void Remove(CallbackToken token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->token == token) {
                Erase(it);
                return;
            }
    }

    /// Removes the most recent subscription of owner->member, if any.
    template <class C>
    void Remove(C* owner, void (C::*member)(Args...)) {
        auto key = KeyOf(member);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if ((*it)->owner == owner && (*it)->member == key) {
                Erase(std::next(it).base());
                return;
            }
    }

    /// Removes every handler added with this owner.
    void RemoveAll(const void* owner) {
        for (auto it = entries_.begin(); it != entries_.end();)
            if ((*it)->owner == owner) {
                (*it)->removed = true;
                it = entries_.erase(it);
            } else {
                ++it;
            }
    }

    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    /// Handlers whose owners are still alive.
    size_t Count() const {
        size_t n = 0;
        for (auto& e : entries_)
            if (Live(*e)) ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (!e->removed && Live(*e)) e->fn(args...);
        Prune();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    using MemberKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        CallbackToken token;
        Fn fn;
        const void* owner;
        MemberKey member;
        std::shared_ptr<const Liveness> ownerLife;  // null when the owner is not a scene object
        bool removed = false;
    };

    template <class M>
    static MemberKey KeyOf(M member) {
        MemberKey key{};
        static_assert(sizeof(M) <= sizeof(MemberKey));
        std::memcpy(key.data(), &member, sizeof(M));
        return key;
    }
    template <class C>
    static std::shared_ptr<const Liveness> LifeOf(C* owner) {
        if constexpr (std::is_base_of_v<Object, C>) {
            return owner ? static_cast<const Object*>(owner)->life() : nullptr;
        } else {
            return nullptr;
        }
    }
    static bool Live(const Entry& e) { return !e.ownerLife || e.ownerLife->alive; }

    CallbackToken Push(Fn fn, const void* owner, MemberKey member, std::shared_ptr<const Liveness> life) {
        auto e = std::make_shared<Entry>();
        e->token = ++nextToken_;
        e->fn = std::move(fn);
        e->owner = owner;
        e->member = member;
        e->ownerLife = std::move(life);
        entries_.push_back(std::move(e));
        return nextToken_;
    }
    template <class It>
    void Erase(It it) {
        (*it)->removed = true;
        entries_.erase(it);
    }
    void Prune() {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !Live(*e); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    CallbackToken nextToken_ = 0;
};

}  // namespace eng
