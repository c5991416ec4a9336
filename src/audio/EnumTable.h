#pragma once
// Names of a plain enumeration numbered 0..N-1, for log lines and configuration files.
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace sv {

template <class E, size_t N>
struct EnumTable {
    std::array<std::string_view, N> names;

    /// The enumeration name, or the number for a value outside it.
    std::string Name(E value) const {
        auto i = static_cast<int>(value);
        return i >= 0 && i < static_cast<int>(N) ? std::string(names[static_cast<size_t>(i)])
                                                 : std::to_string(i);
    }
    std::optional<E> FromName(std::string_view name) const {
        for (size_t i = 0; i < N; ++i)
            if (names[i] == name) return static_cast<E>(i);
        return std::nullopt;
    }
    /// A name ("BLOCK_HIT") or a number (1); anything else throws json::type_error.
    E Read(const nlohmann::json& j) const {
        if (j.is_number_integer()) {
            auto i = j.get<long long>();
            if (i >= 0 && i < static_cast<long long>(N)) return static_cast<E>(i);
        } else if (j.is_string()) {
            if (auto e = FromName(j.get<std::string>())) return *e;
        }
        throw nlohmann::json::type_error::create(302, "unknown value " + j.dump(), &j);
    }
};

}  // namespace sv
