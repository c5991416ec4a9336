#pragma once
// Reading the records of the save file field by field. A missing or null key leaves the field as it
// is (zero or empty). A field that cannot be read (a value of the wrong type, a float with a fraction,
// a number beyond an int) is treated as missing, and a value outside its range is clamped or its
// entry dropped; each with one warning naming the field by its path in the file. The rest is kept.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/JsonField.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace sv::savejson {

using Json = nlohmann::ordered_json;

class Reader {
  public:
    /// Reads `object[key]` into `out`; a value that cannot be read leaves `out` as it is, with a
    /// warning ending in `dropped`, and gives false.
    template <class T>
    bool Field(const Json& object, const char* key, T& out, const char* dropped = "se descarta") {
        try {
            ReadField(object, key, out);
            return true;
        } catch (const FieldError& e) {
            Warn(e.field(), e.problem() + "; " + dropped);
            return false;
        }
    }

    /// Reads `object[key]` and keeps it to lo..hi.
    void Number(const Json& object, const char* key, int& out, int lo, int hi) {
        Field(object, key, out);
        if (out >= lo && out <= hi) return;
        const int kept = out < lo ? lo : hi;
        Warn(key, eng::Format("{0} fuera de {1}..{2}; se usa {3}", out, lo, hi, kept));
        out = kept;
    }

    /// Reads the records of the list `object[key]` with ReadRecord(reader, item, record); a record
    /// for which it returns false (it has warned) is dropped.
    template <class T>
    void List(const Json& object, const char* key, std::vector<T>& out) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return;
        if (!it->is_array()) {
            Warn(key, "expected a list, found " + jsonfield::Quote(*it) + "; se descarta");
            return;
        }
        std::vector<T> records;
        for (size_t i = 0; i < it->size(); ++i) {
            const std::string item = std::string(key) + "[" + std::to_string(i) + "]";
            const Json& value = (*it)[i];
            if (!value.is_object()) {
                Warn(item, "expected an object, found " + jsonfield::Quote(value) + "; se descarta");
                continue;
            }
            const std::string outer = path_;
            path_ = Path(item);
            T record;
            if (ReadRecord(*this, value, record)) records.push_back(std::move(record));
            path_ = outer;
        }
        out = std::move(records);
    }

    /// One warning about the field `field` of the record being read.
    void Warn(std::string_view field, const std::string& problem) const {
        eng::LogWarning(eng::Format("save_data.json: {0}: {1}", Path(field), problem));
    }

  private:
    std::string Path(std::string_view field) const {
        if (path_.empty()) return std::string(field);
        return field.empty() ? path_ : path_ + "." + std::string(field);
    }

    std::string path_;  ///< the record being read ("episodesData[2].lvlComplete[0]"); empty at the root
};

}  // namespace sv::savejson
