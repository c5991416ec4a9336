#pragma once
// Reading a record field by its JSON key: a missing key (or null, an absent array) keeps the field's
// default, as the level files leave out what they do not use; a value of the wrong type throws.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace sv {

template <class T>
void ReadField(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) it->get_to(field);
}

/// A record must be a JSON object.
inline void RequireObject(const nlohmann::json& j, const char* record) {
    if (!j.is_object()) throw std::runtime_error(std::string(record) + ": not a JSON object");
}

}  // namespace sv
