/*
 * Holds int and float preferences in a map and mirrors them in a JSON file. Open replaces the map
 * with the file's contents, the getters read only the map, and each change edits the map and then
 * rewrites the whole file through Save. Call Open before making changes that should last, since it
 * discards what the map held.
 */
#include "engine/services/Preferences.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"

namespace eng {

Preferences& Preferences::Instance() {
    static Preferences prefs;
    return prefs;
}

void Preferences::Open(const std::string& path) {
    // Stored before reading, so when the file is missing the next change creates it here.
    path_ = path;
    values_.clear();
    auto text = files::ReadText(path);
    if (!text) return;
    nlohmann::json j = jsontext::ParseOrDiscarded(*text);
    if (j.is_discarded() || !j.is_object()) {
        LogWarning("preferences file " + path + " cannot be read; using default preferences");
        return;
    }
    // The JSON library parses 5 as unsigned and -5 as signed, hence two integer branches.
    // 3000000000 is above INT_MAX and is skipped, not turned into a float.
    for (auto& [key, value] : j.items()) {
        // Range-checked before converting: a number beyond an int or a float would be undefined.
        if (value.is_number_integer() && !value.is_number_unsigned() && value.get<long long>() >= INT_MIN &&
            value.get<long long>() <= INT_MAX) {
            values_[key] = static_cast<int>(value.get<long long>());
        } else if (value.is_number_unsigned() && value.get<unsigned long long>() <= INT_MAX) {
            values_[key] = static_cast<int>(value.get<unsigned long long>());
        } else if (value.is_number_float() && std::isfinite(value.get<double>()) &&
                   std::fabs(value.get<double>()) <= FLT_MAX) {
            values_[key] = static_cast<float>(value.get<double>());
        } else {
            LogWarning("preferences file " + path + ": ignoring key " + key + " (not a number in range)");
        }
    }
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // The stored type must match: a key holding a float gives the default here, with no
    // conversion. GetFloat treats an int the same way.
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Save();
}

void Preferences::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    Save();
}

void Preferences::DeleteKey(const std::string& key) {
    values_.erase(key);
    Save();
}

void Preferences::DeleteAll() {
    values_.clear();
    Save();
}

bool Preferences::Save() const {
    // With no file or a read-only folder there is nothing to write, which counts as success.
    if (path_.empty() || Application::isDataReadOnly()) return true;
    nlohmann::json j = nlohmann::json::object();
    // Visiting writes each value with its own type, so 1.0f is saved as 1.0 and loads as a float
    // again.
    for (const auto& entry : values_) std::visit([&](auto v) { j[entry.first] = v; }, entry.second);
    std::string error;
    if (!files::WriteAtomic(path_, j.dump(), &error)) {
        LogWarning("preferences could not be saved to " + path_ + ": " + error);
        return false;
    }
    return true;
}

}  // namespace eng
