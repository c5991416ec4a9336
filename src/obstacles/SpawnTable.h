#pragma once
// What the obstacle and container tables share: reading a table file, reading a list of bands that
// leaves out the broken ones, and the labels of bands.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/JsonField.h"
#include "engine/core/Format.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace sv::spawntable {

/// The table in `resource`; a missing, broken or unreadable file gives a warning and an empty table.
template <class Table>
Table Load(const std::string& resource) {
    auto text = eng::Resources::LoadText(resource);
    if (!text) return {};
    auto j = eng::jsontext::ParseOrDiscarded(*text);
    if (j.is_discarded() || !j.is_object()) {
        eng::LogWarning("obstaculos: " + resource + " no es un objeto JSON; la tabla queda vacia");
        return {};
    }
    try {
        Table table;
        table.source = resource;
        from_json(j, table);
        table.OnValidate();
        return table;
    } catch (const std::exception& e) {
        eng::LogWarning("obstaculos: " + resource + " no se puede leer (" + e.what() +
                        "); la tabla queda vacia");
        return {};
    }
}

/// " of config/obstaclesNormal" for the warnings about a table read from that file.
inline std::string OfSource(const std::string& source) {
    return source.empty() ? std::string() : " de " + source;
}

/// The readable bands of `j[key]`; each broken one is left out with a warning naming the band and
/// the table's file `source`.
template <class Band>
std::vector<Band> ReadBands(const nlohmann::json& j, const char* key, const std::string& source) {
    std::vector<Band> bands;
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return bands;
    if (!it->is_array()) {
        eng::LogWarning(std::string("obstaculos: ") + key + OfSource(source) +
                        " no es una lista; queda vacia");
        return bands;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        try {
            bands.push_back((*it)[i].template get<Band>());
        } catch (const std::exception& e) {
            eng::LogWarning(eng::Format("obstaculos: {0}[{1}]{2} no se puede leer ({3}); se descarta", key,
                                        static_cast<int>(i), OfSource(source), e.what()));
        }
    }
    return bands;
}

/// A level index kept to the range the tables are authored in.
inline int ClampLevel(int level) {
    return std::clamp(level, 1, 999);
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

/// A fraction as a percentage for labels: 0.3 gives "30", 0.125 gives "12.5".
inline std::string Percent(float fraction) {
    return eng::ToText(std::round(static_cast<double>(fraction) * 10000.0) / 100.0);
}

/// Reads what every band has: its record check, name and level range (kept to the authored range).
template <class Band>
void ReadBandHead(const nlohmann::json& j, const char* record, Band& band) {
    RequireObject(j, record);
    ReadField(j, "name", band.name);
    ReadField(j, "lvlFrom", band.lvlFrom);
    ReadField(j, "lvlTo", band.lvlTo);
    band.lvlFrom = ClampLevel(band.lvlFrom);
    band.lvlTo = ClampLevel(band.lvlTo);
}

/// Raises lvlTo to lvlFrom when below it; returns the band's label: "LEVEL [1 - 5]" or "LEVEL [3]".
template <class Band>
std::string FixBandAndLabel(Band& band) {
    band.lvlTo = std::max(band.lvlTo, band.lvlFrom);
    return band.lvlFrom < band.lvlTo ? eng::Format("LEVEL [{0} - {1}]", band.lvlFrom, band.lvlTo)
                                     : eng::Format("LEVEL [{0}]", band.lvlFrom);
}

/// Sorts bands by lvlFrom, keeping the order of equal keys.
template <class Band>
void OrderByLevelFrom(std::vector<Band>& bands) {
    std::stable_sort(bands.begin(), bands.end(),
                     [](const Band& a, const Band& b) { return a.lvlFrom < b.lvlFrom; });
}

/// Whether the band covers the level index.
template <class Band>
bool Covers(const Band& band, int levelCount) {
    return band.lvlFrom <= levelCount && levelCount <= band.lvlTo;
}

}  // namespace sv::spawntable
