#pragma once
// Reading the fields of the save file's records: a missing or null key leaves the field as it is
// (zero or empty); a value of the wrong kind makes the whole file unreadable.
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sv::savejson {

using Json = nlohmann::ordered_json;

/// The value of `key` when it is present and not null.
inline const Json* Field(const Json& object, const char* key) {
    if (!object.is_object()) throw std::runtime_error("expected an object");
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

inline void ReadInt(const Json& object, const char* key, int& out) {
    const Json* v = Field(object, key);
    if (!v) return;
    if (v->is_number_unsigned() && v->get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX)) {
        out = static_cast<int>(v->get<unsigned long long>());
    } else if (v->is_number_integer() && !v->is_number_unsigned() && v->get<long long>() >= INT_MIN &&
               v->get<long long>() <= INT_MAX) {
        out = static_cast<int>(v->get<long long>());
    } else {
        throw std::runtime_error(std::string("\"") + key + "\" is not a whole number");
    }
}

/// Enumerations are stored by their numbers.
template <class E>
void ReadEnum(const Json& object, const char* key, E& out) {
    int value = static_cast<int>(out);
    ReadInt(object, key, value);
    out = static_cast<E>(value);
}

template <class T>
void ReadList(const Json& object, const char* key, std::vector<T>& out) {
    const Json* v = Field(object, key);
    if (!v) return;
    if (!v->is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not a list");
    out.clear();
    for (const Json& item : *v) {
        T record;
        from_json(item, record);
        out.push_back(std::move(record));
    }
}

}  // namespace sv::savejson
