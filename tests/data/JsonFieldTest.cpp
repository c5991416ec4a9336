/*
 * Checks how ReadField moves a JSON value into a C++ field and what it does when the value does
 * not fit. A good value is stored, a missing or null one keeps the default, and anything else
 * throws a FieldError with the path to the value. Most tests give the field a known value first,
 * so that they can tell whether it was touched. The last tests cover Quote, which shortens values
 * for messages, and documents of the ordered JSON type.
 */
#include "data/JsonField.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "data/TypeConstelation.h"
#include "powerups/PowerUpType.h"

namespace {

using nlohmann::json;

struct Inner {
    int count = 0;
};
// The function sits in the namespace of Inner so that argument-dependent lookup finds it. It names
// just "count"; the "list[1]." part of the path is added while the list is read.
void from_json(const json& j, Inner& inner) {
    sv::RequireObject(j, "Inner");
    sv::ReadField(j, "count", inner.count);
}

struct IntCase {
    const char* value;
    int expected;
};

TEST(JsonField, WholeNumbersReadAsIntegersWithinRange) {
    // The table covers both ends of int and whole numbers written as floats, such as 2.0 and 1e3.
    for (const IntCase& c : {IntCase{"7", 7}, IntCase{"-7", -7}, IntCase{"2.0", 2}, IntCase{"-0.0", 0},
                             IntCase{"2147483647", INT_MAX}, IntCase{"-2147483648", INT_MIN},
                             IntCase{"2147483647.0", INT_MAX}, IntCase{"1e3", 1000}}) {
        // -99 is none of the expected values, so a read that left the field alone would be
        // noticed.
        int field = -99;
        sv::ReadField(json::parse(std::string(R"({"n":)") + c.value + "}"), "n", field);
        EXPECT_EQ(field, c.expected) << c.value;
    }
}

TEST(JsonField, MissingOrNullKeepsTheDefault) {
    int field = 5;
    sv::ReadField(json::parse(R"({"other":1})"), "n", field);
    sv::ReadField(json::parse(R"({"n":null})"), "n", field);
    EXPECT_EQ(field, 5);
}

TEST(JsonField, ValuesOutOfRangeOrOfTheWrongTypeNameTheField) {
    struct Case {
        const char* document;
        const char* field;
    };
    // Each of these once reached a float-to-int conversion or threw a library error without the key.
    for (const Case& c :
         {Case{R"({"n":1e30})", "n"}, Case{R"({"n":-1e30})", "n"}, Case{R"({"n":2147483648})", "n"},
          Case{R"({"n":-2147483649})", "n"}, Case{R"({"n":18446744073709551615})", "n"},
          Case{R"({"n":2.5})", "n"}, Case{R"({"n":"3"})", "n"}, Case{R"({"n":true})", "n"},
          Case{R"({"n":[1]})", "n"}, Case{R"({"n":{"count":1}})", "n"}}) {
        int field = 11;
        try {
            sv::ReadField(json::parse(c.document), "n", field);
            ADD_FAILURE() << c.document << " was read as " << field;
        } catch (const sv::FieldError& e) {
            EXPECT_EQ(e.field(), c.field) << c.document;
            // The message has to open with the field's path and a colon.
            EXPECT_EQ(std::string(e.what()).rfind("n: ", 0), 0u) << e.what();
        }
        EXPECT_EQ(field, 11) << "a field that cannot be read is left as it was";
    }
}

TEST(JsonField, EnumerationsAreRangeCheckedLikeIntegers) {
    sv::PowerUpType type = sv::PowerUpType::Unknown;
    // The enumeration goes through the same whole-number rule, so 2.0 is accepted as the value 2.
    sv::ReadField(json::parse(R"({"type":2.0})"), "type", type);
    EXPECT_EQ(type, sv::PowerUpType::RowDestroy);
    for (const char* bad : {R"({"type":1e30})", R"({"type":"Hard"})", R"({"type":1.5})"})
        EXPECT_THROW(sv::ReadField(json::parse(bad), "type", type), sv::FieldError) << bad;
    sv::TypeConstelation constelation = sv::TypeConstelation::NINGUNO;
    EXPECT_THROW(sv::ReadField(json::parse(R"({"t":-3.4e38})"), "t", constelation), sv::FieldError);
}

TEST(JsonField, FloatsTextsAndFlags) {
    float f = 0;
    // A whole number is accepted for a float. The reverse holds only without a fraction.
    sv::ReadField(json::parse(R"({"f":3})"), "f", f);
    EXPECT_EQ(f, 3.0f);
    // 1e300 fits a double, so it parses, and the refusal comes from the narrower float.
    EXPECT_THROW(sv::ReadField(json::parse(R"({"f":1e300})"), "f", f), sv::FieldError) << "beyond float";
    EXPECT_THROW(sv::ReadField(json::parse(R"({"f":"0,5"})"), "f", f), sv::FieldError);
    std::string text;
    EXPECT_THROW(sv::ReadField(json::parse(R"({"s":5})"), "s", text), sv::FieldError);
    bool flag = false;
    // Flags take true or false alone; the number 1 is not converted.
    EXPECT_THROW(sv::ReadField(json::parse(R"({"b":1})"), "b", flag), sv::FieldError);
    sv::ReadField(json::parse(R"({"b":true})"), "b", flag);
    EXPECT_TRUE(flag);
}

TEST(JsonField, NestedErrorsCarryTheWholePath) {
    struct Case {
        const char* document;
        const char* field;
    };
    // The cases fail at different depths: in a field of an element, at the element itself and at
    // the list.
    for (const Case& c : {Case{R"({"list":[{"count":1},{"count":"x"}]})", "list[1].count"},
                          Case{R"({"list":[{"count":1},[]]})", "list[1]"},
                          Case{R"({"list":{"count":1}})", "list"}, Case{R"({"list":[1]})", "list[0]"}}) {
        std::vector<Inner> list;
        try {
            sv::ReadField(json::parse(c.document), "list", list);
            ADD_FAILURE() << c.document;
        } catch (const sv::FieldError& e) {
            EXPECT_EQ(e.field(), c.field) << c.document;
        }
        // In the first two cases element 0 is readable, yet it must not be left in the list when
        // element 1 fails.
        EXPECT_TRUE(list.empty()) << "a list that cannot be read is left as it was";
    }
    std::vector<float> thresholds;
    EXPECT_THROW(sv::ReadField(json::parse(R"({"t":[0.5,"1"]})"), "t", thresholds), sv::FieldError);
}

TEST(JsonField, QuotesOfLongValuesAreCutBetweenCharacters) {
    // The quote is cut at 40 bytes. The opening quotation mark and 38 letters fill 39, and the
    // next letter takes two, which would end at 41 and be split by a cut at 40.
    const std::string quote = sv::jsonfield::Quote(json(std::string(38, 'a') + "\u00e9\u00e9\u00e9"));
    EXPECT_EQ(quote, "\"" + std::string(38, 'a') + "...") << "the cut falls before the first two-byte letter";
    // Values shorter than the cut are written whole, without dots.
    EXPECT_EQ(sv::jsonfield::Quote(json::parse("[1,2]")), "[1,2]");
    EXPECT_EQ(sv::jsonfield::Quote(json::parse(R"({"a":[1,"b"],"c":{}})")), R"({"a":[1,"b"],"c":{}})");
}

// The quote is written only up to its cut: a value nested far deeper than a file may hold (made in
// memory) or a text of megabytes is never written out whole first.
TEST(JsonField, QuotesStopAtTheCut) {
    // The value is nested in a loop rather than parsed from a text.
    json deep = json::array();
    for (int i = 0; i < 200000; ++i) deep = json::array({std::move(deep)});
    EXPECT_EQ(sv::jsonfield::Quote(deep), std::string(40, '[') + "...");
    // The text is 50 MiB long; one quotation mark and 39 letters make up the 40 bytes.
    EXPECT_EQ(sv::jsonfield::Quote(json(std::string(50 << 20, 'x'))), "\"" + std::string(39, 'x') + "...");
    EXPECT_EQ(sv::jsonfield::Quote(json::parse(R"({"key":"value that runs on and on and on and on"})")),
              R"({"key":"value that runs on and on and on...)");
}

TEST(JsonField, OrderedDocumentsReadTheSameWay) {
    int field = 0;
    sv::ReadField(nlohmann::ordered_json::parse(R"({"stars":2.0})"), "stars", field);
    EXPECT_EQ(field, 2);
    // Rounding this down would give a valid int, so the fraction itself has to be refused.
    EXPECT_THROW(sv::ReadField(nlohmann::ordered_json::parse(R"({"stars":2147483647.5})"), "stars", field),
                 sv::FieldError);
}

}  // namespace
