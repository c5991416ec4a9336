/*
 * Checks rich text from markup to draw commands. The parse suite turns markup into styled runs
 * without a world; the fixture tests put a label on a canvas and follow those runs through line
 * wrapping, link lookup and drawing. The expected numbers rest on the fallback font metrics, where
 * a character is half the font size wide, and on the fixture's screen at half the reference size.
 */
#include "UITestWorld.h"

namespace uitest {
namespace {
using eng::Color;
using eng::TextRun;

// Holds the parts of a TextRun that the parse cases compare. An empty colour means that no tag set
// one, which differs from a tag that sets the label's own colour.
struct RunView {
    std::string text;
    std::optional<Color> color;
    bool bold;
    std::string link;
    bool operator==(const RunView&) const = default;
};
void PrintTo(const RunView& r, std::ostream* os) {
    *os << '"' << r.text << '"' << (r.bold ? " bold" : "") << (r.color ? " coloured" : "")
        << (r.link.empty() ? "" : " link=" + r.link);
}

struct ParseCase {
    const char* name;
    const char* markup;
    std::vector<RunView> expected;
};
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kGold = Color::Hex(0xFFD700);

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) {
    std::vector<RunView> runs;
    for (const TextRun& r : eng::RichText::Parse(GetParam().markup, false))
        runs.push_back({r.text, r.color, r.bold, r.link});
    EXPECT_EQ(runs, GetParam().expected);
}

// Styles nest: in NestedStyles the inner colour replaces the outer one for "g" while bold carries
// on. In ColourWithAlpha the last two hex digits are the alpha, 0x80 = 128, hence 128 / 255. Tags
// that are not understood remain part of the surrounding run, whereas stray closing tags vanish
// and do not split it, so "a" and "b" come out as the single run "ab".
INSTANTIATE_TEST_SUITE_P(
    UI, RichTextParse,
    ::testing::Values(
        ParseCase{"Plain", "Score 100", {{"Score 100", {}, false, ""}}},
        ParseCase{"Colour",
                  "Best <color=#FFD700>250</color>!",
                  {{"Best ", {}, false, ""}, {"250", kGold, false, ""}, {"!", {}, false, ""}}},
        ParseCase{"ColourWithAlpha",
                  "<color=#FF000080>x</color>",
                  {{"x", Color::Hex(0xFF0000, 128.0f / 255), false, ""}}},
        ParseCase{
            "Bold", "a <b>b</b> c", {{"a ", {}, false, ""}, {"b", {}, true, ""}, {" c", {}, false, ""}}},
        ParseCase{"NestedStyles",
                  "<color=#FF0000>r<b>rb<color=#FFD700>g</color></b></color>",
                  {{"r", kRed, false, ""}, {"rb", kRed, true, ""}, {"g", kGold, true, ""}}},
        ParseCase{"Links",
                  "Read <link=\"linkTS\">terms</link> and <link='linkPP'><b>privacy</b></link>",
                  {{"Read ", {}, false, ""},
                   {"terms", {}, false, "linkTS"},
                   {" and ", {}, false, ""},
                   {"privacy", {}, true, "linkPP"}}},
        ParseCase{"UnknownTagsStayText", "<i>x</i> <color=red>y", {{"<i>x</i> <color=red>y", {}, false, ""}}},
        ParseCase{"LoneAngleBrackets", "1 < 2 > 0", {{"1 < 2 > 0", {}, false, ""}}},
        ParseCase{"StrayClosingTagsAreDropped", "a</b></color>b", {{"ab", {}, false, ""}}},
        ParseCase{"UnclosedTagRunsToTheEnd", "<b>a", {{"a", {}, true, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

class TextTest : public UITestWorld {
  protected:
    // A label 800 x 100 at (100, 1000); 40 px characters are 20 px wide with the fallback metrics.
    eng::Text* MakeLabel(const std::string& markup, eng::TextAlign align = eng::TextAlign::Left) {
        eng::GameObject* canvas = MakeCanvas("Canvas");
        eng::GameObject* go = eng::CreateUIObject("Label", canvas, {0, 0}, {0, 0}, {100, 1000}, {800, 100});
        // With the pivot at the bottom-left corner the position given above is that corner, so the
        // label covers x 100..900 and y 1000..1100.
        go->GetComponent<eng::RectTransform>()->pivot = {0, 0};
        auto* text = go->AddComponent<eng::Text>();
        text->text = markup;
        text->fontSize = 40;
        text->alignment = align;
        return text;
    }
    // Joins the runs of each line, so that wrapping can be compared without regard to where styles
    // split the text.
    static std::vector<std::string> LineTexts(const eng::Text& t) {
        std::vector<std::string> out;
        for (const eng::TextLine& line : t.Lines()) {
            std::string s;
            for (const eng::PlacedRun& r : line.runs) s += r.run.text;
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(TextTest, LinkAtReportsTheLinkUnderThePoint) {
    // "Read the " is 9 characters: "terms" spans x 280..380, " and " 380..480, "privacy" 480..620.
    eng::Text* t = MakeLabel("Read the <link=\"linkTS\">terms</link> and <link=\"linkPP\">privacy</link>");
    // LinkAt takes screen pixels, hence the conversion. The single 40 px line is centred in the
    // label's height and covers y 1030..1070, which is why 1050 hits and 1080 below misses.
    EXPECT_EQ(t->LinkAt(Screen(330, 1050)), "linkTS");
    EXPECT_EQ(t->LinkAt(Screen(550, 1050)), "linkPP");
    EXPECT_EQ(t->LinkAt(Screen(430, 1050)), "");  // between the links
    EXPECT_EQ(t->LinkAt(Screen(330, 1080)), "");  // above the line
    EXPECT_EQ(t->LinkAt(Screen(700, 1050)), "");  // past the end of the text
}

TEST_F(TextTest, LinkAtFollowsAlignmentAndWrapping) {
    eng::Text* t =
        MakeLabel("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa <link=\"more\">more</link>", eng::TextAlign::Right);
    // The lines have to start at the label's top edge, y 1100, for the heights worked out below to
    // hold.
    t->verticalAlignment = eng::TextVAlign::Top;
    // 37 characters fill the first line (740 of 800 px); "more" wraps to the second, right-aligned:
    // x 820..900, y 1020..1060 under the first line 1060..1100.
    ASSERT_EQ(LineTexts(*t), (std::vector<std::string>{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "more"}));
    EXPECT_EQ(t->LinkAt(Screen(860, 1040)), "more");
    // This point is on the first line, which covers x 160..900 when right-aligned: it has text
    // there but no link.
    EXPECT_EQ(t->LinkAt(Screen(860, 1080)), "");
}

TEST_F(TextTest, WrapsWordsAtTheWidth) {
    eng::Text* t = MakeLabel("");
    // Both anchors are the same point, so sizeDelta is the whole size. "aaa bbb" takes 7 of the 10
    // characters and " ccc" would make 11, so the break falls before "ccc".
    t->GetComponent<eng::RectTransform>()->sizeDelta.x = 200;  // 10 characters
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    for (const Case& c :
         std::vector<Case>{{"aaa bbb ccc ddd", {"aaa bbb", "ccc ddd"}},
                           {"aaa\nbbb", {"aaa", "bbb"}},
                           {"aaaaaaaaaaaaaa b", {"aaaaaaaaaaaaaa", "b"}},   // a long word keeps its own line
                           {"<b>aa</b>aa bbbbbbbb", {"aaaa", "bbbbbbbb"}},  // one word across styles
                           {"aaaaa     bbbbb", {"aaaaa", "bbbbb"}}}) {      // spaces at the wrap vanish
        // The same label is reused: a direct assignment to text must be enough for the next
        // Lines() call to see it, with no frame in between.
        t->text = c.text;
        EXPECT_EQ(LineTexts(*t), c.lines) << c.text;
    }
    // Without wrapping the 15 characters stay on one line although their 300 px exceed the 200 px
    // width.
    t->wrap = false;
    t->text = "aaa bbb ccc ddd";
    EXPECT_EQ(LineTexts(*t), std::vector<std::string>{"aaa bbb ccc ddd"});
}

TEST_F(TextTest, DrawsEachStyledRunInScreenPixels) {
    eng::Text* t = MakeLabel("Best <color=#FFD700>250</color>", eng::TextAlign::Center);
    t->color = Color(1, 1, 1, 0.5f);
    std::vector<eng::DrawText> texts;
    // The queue is kept in a local so that it outlives the loop over its commands.
    const eng::RenderQueue queue = Drawn();
    for (const eng::DrawCommand& c : queue.commands())
        if (c.kind == eng::DrawCommand::Kind::Text) texts.push_back(c.text);
    ASSERT_EQ(texts.size(), 2u);
    // 8 characters, 160 px, centred in 100..900: "Best " starts at 420, "250" at 520; the line's
    // middle is y 1050. On the 540 x 960 screen that is half of it, y down.
    EXPECT_EQ(texts[0].text, "Best ");
    EXPECT_FLOAT_EQ(texts[0].position.x, 210);
    EXPECT_FLOAT_EQ(texts[0].position.y, 960 - 525);
    // The font size is scaled to the screen like the positions: 40 x 0.5.
    EXPECT_FLOAT_EQ(texts[0].size, 20);
    EXPECT_EQ(texts[0].color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(texts[1].text, "250");
    EXPECT_FLOAT_EQ(texts[1].position.x, 260);
    EXPECT_EQ(texts[1].color, kGold.WithAlpha(0.5f));  // the label's alpha fades tagged runs too
}

}  // namespace
}  // namespace uitest
