#pragma once
// Reading a record field by its JSON key: a missing key (or null) keeps the field's default, as the
// files leave out what they do not use. A value of the wrong type or out of the field's range throws
// a FieldError naming the field by its path in the file ("levelsData[2].reward.type"). Whole numbers
// are range-checked before they are converted (1e30 never reaches an int), and a float that is a
// whole number (2.0) reads as that number.
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace sv {

/// A field that cannot be read: where it is in the file and what is wrong with it.
class FieldError : public std::runtime_error {
  public:
    FieldError(std::string field, std::string problem)
        : std::runtime_error(field.empty() ? problem : field + ": " + problem),
          field_(std::move(field)),
          problem_(std::move(problem)) {}

    /// Path of the field ("reward.type", "blockData[3].posX"); empty for the record itself.
    const std::string& field() const { return field_; }
    const std::string& problem() const { return problem_; }

    /// The same error seen from the record around it: `outer` is a key ("reward") or an index ("[2]").
    FieldError Within(std::string_view outer) const {
        std::string path(outer);
        if (!field_.empty() && field_.front() != '[') path += '.';
        return FieldError(path + field_, problem_);
    }

  private:
    std::string field_;
    std::string problem_;
};

namespace jsonfield {

/// Appends the start of `v`'s text to `out`, stopping once `out` holds more than `limit` characters:
/// a huge or deeply nested value is never written out whole.
template <class Json>
void QuoteInto(const Json& v, std::string& out, size_t limit) {
    if (out.size() > limit) return;
    if (v.is_array() || v.is_object()) {
        out += v.is_array() ? '[' : '{';
        bool first = true;
        for (auto it = v.begin(); it != v.end() && out.size() <= limit; ++it) {
            if (!first) out += ',';
            first = false;
            if (v.is_object())
                out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ':';
            QuoteInto(*it, out, limit);
        }
        out += v.is_array() ? ']' : '}';
    } else if (v.is_string()) {
        // Only the start of a long text: a cut inside a UTF-8 character is replaced, then cut off.
        const auto& text = v.template get_ref<const typename Json::string_t&>();
        out += Json(text.substr(0, limit + 1)).dump(-1, ' ', false, Json::error_handler_t::replace);
    } else {
        out += v.dump();
    }
}

/// A short quote of a value for error texts; a long one is cut, never inside a UTF-8 character.
template <class Json>
std::string Quote(const Json& v) {
    constexpr size_t kCut = 40;
    std::string text;
    QuoteInto(v, text, kCut);
    size_t cut = kCut;
    if (text.size() <= cut) return text;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

/// The value as an integer of type T: a JSON integer, or a float without fraction, within T's range.
template <class T, class Json>
T ReadWholeNumber(const Json& v) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    using Limits = std::numeric_limits<T>;
    if (v.is_number_unsigned()) {
        const auto u = v.template get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(Limits::max())) return static_cast<T>(u);
    } else if (v.is_number_integer()) {
        const auto i = v.template get<std::int64_t>();
        if constexpr (Limits::is_signed) {
            if (i >= Limits::min() && i <= Limits::max()) return static_cast<T>(i);
        } else if (i >= 0 && static_cast<std::uint64_t>(i) <= Limits::max()) {
            return static_cast<T>(i);
        }
    } else if (v.is_number_float()) {
        // Bounds as powers of two are exact in double: [-2^digits, 2^digits) for signed types.
        const double d = v.template get<double>();
        const double top = std::ldexp(1.0, Limits::digits);
        const double bottom = Limits::is_signed ? -top : 0.0;
        if (std::isfinite(d) && d == std::trunc(d) && d >= bottom && d < top) return static_cast<T>(d);
    } else {
        throw FieldError({}, "expected a whole number, found " + Quote(v));
    }
    throw FieldError({}, Quote(v) + " is not a whole number from " + std::to_string(Limits::min()) + " to " +
                             std::to_string(Limits::max()));
}

/// Whether a type reads itself (an enumeration read by its names as well as its numbers).
template <class Json, class T>
concept ReadsItself = requires(const Json& j, T& t) {
    from_json(j, t);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

/// Reads one value of any field type; a record type goes through its from_json.
template <class Json, class T>
void ReadValue(const Json& v, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) throw FieldError({}, "expected true or false, found " + Quote(v));
        out = v.template get<bool>();
    } else if constexpr (std::is_enum_v<T> && !ReadsItself<Json, T>) {
        // Enumerations are stored by their numbers.
        out = static_cast<T>(ReadWholeNumber<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadWholeNumber<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) throw FieldError({}, "expected a number, found " + Quote(v));
        const double d = v.template get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            throw FieldError({}, Quote(v) + " is out of range");
        out = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) throw FieldError({}, "expected a text, found " + Quote(v));
        out = v.template get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!v.is_array()) throw FieldError({}, "expected a list, found " + Quote(v));
        T items;
        items.reserve(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            try {
                ReadValue(v[i], items.emplace_back());
            } catch (const FieldError& e) {
                throw e.Within("[" + std::to_string(i) + "]");
            }
        }
        out = std::move(items);
    } else {
        try {
            v.get_to(out);
        } catch (const FieldError&) {
            throw;
        } catch (const nlohmann::json::exception& e) {
            throw FieldError({}, e.what());  // a record's own from_json may use the library's checks
        }
    }
}

}  // namespace jsonfield

/// Reads `j[key]` into `field`; missing or null keeps the field. Throws FieldError naming the key.
template <class Json, class T>
void ReadField(const Json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    try {
        jsonfield::ReadValue(*it, field);
    } catch (const FieldError& e) {
        throw e.Within(key);
    }
}

/// Reads one value as a field of type T (the value itself is named by the caller).
template <class T, class Json>
T ReadAs(const Json& v) {
    T value{};
    jsonfield::ReadValue(v, value);
    return value;
}

/// A record must be a JSON object.
template <class Json>
void RequireObject(const Json& j, const char* record) {
    if (!j.is_object())
        throw FieldError({},
                         std::string("expected an object (") + record + "), found " + jsonfield::Quote(j));
}

}  // namespace sv
