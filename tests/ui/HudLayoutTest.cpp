// The HUD's layout on a 540 x 960 screen: everything above the field, inside the screen, big enough
// to read, and no two elements on top of each other, with the longest texts the game shows.
#include <string>
#include <vector>

#include "HudFixture.h"
#include "ui/TextFitWidth.h"

namespace {

using hudtest::HudFixture;

// Measures the built HUD as rectangles in canvas pixels and compares them with the field, the
// screen and each other. The normal and endless tests build a mode, fill the labels with wide
// texts, run a frame so they shrink, and then check the band from here up to the canvas top at
// 1920, which is 183 pixels high. The popup test applies the same two rectangle checks inside each
// popup's own frame.
constexpr float kFieldTop = 1737;        // the top wall on a 9:16 screen, canvas pixels
constexpr float kSmallestReadable = 24;  // canvas pixels: 12 screen pixels at 540 x 960

// The comparisons are strict, so elements that only touch don't overlap: one spanning x 0 to 10
// and one starting at 10 are apart.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Shared edges are allowed, so an element may fill its frame exactly.
bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

struct Element {
    std::string name;
    eng::Rect rect;
};

/// The labels and buttons shown under a canvas object.
std::vector<Element> ShownElements(const eng::GameObject* canvas) {
    std::vector<Element> out;
    // Empty labels take no visible room and are skipped. A label inside a button is covered by the
    // button's own rectangle; listing both would report the button as overlapping its own caption.
    for (eng::Text* t : canvas->GetComponentsInChildren<eng::Text>())
        if (!t->text.empty() && !t->gameObject()->GetComponentInParent<eng::Button>())
            out.push_back({t->gameObject()->name(), t->rectTransform()->WorldRect()});
    for (eng::Button* b : canvas->GetComponentsInChildren<eng::Button>())
        out.push_back({b->gameObject()->name(), b->GetComponent<eng::RectTransform>()->WorldRect()});
    return out;
}

class HudLayoutTest : public HudFixture {
  protected:
    /// Fills the HUD with the widest texts: a long name and subtitle and six-digit scores.
    void FillLongest() {
        // The labels of both modes are filled, so one helper serves either HUD. Writing the texts
        // directly gives the long French and Spanish wording without loading those languages.
        for (const auto& label : {ui->txtNameConstelation, ui->txtNameConstelationNormal})
            label->text = "Couronne australe";
        for (const auto& label : {ui->txtSubtitleConstelation, ui->txtSubtitleConstelationNormal})
            label->text = "El Portador de la Serpiente";
        for (const auto& label : {ui->txtScoreValue, ui->txtScoreNormalValue, ui->txtHighScoreValue})
            label->text = "123456";
        ui->txtStageCount->text = "99";
        Frame();  // the fitted labels shrink
    }

    void CheckBand(const char* hudName) {
        std::vector<Element> elements = ShownElements(world.Find(hudName));
        // The controls are a separate object in the same band, so they are checked against the
        // HUD's elements too.
        for (const Element& e : ShownElements(world.Find("HudControls"))) elements.push_back(e);
        // With too few elements found, the loops below would pass while checking almost nothing.
        ASSERT_GE(elements.size(), 4u);
        for (size_t i = 0; i < elements.size(); ++i) {
            const Element& e = elements[i];
            EXPECT_GE(e.rect.y, kFieldTop) << e.name << " reaches into the field";
            EXPECT_TRUE(Inside(e.rect, {0, 0, 1080, 1920})) << e.name << " leaves the screen";
            // Starting at i + 1 tests each pair once and never an element against itself.
            for (size_t j = i + 1; j < elements.size(); ++j)
                EXPECT_FALSE(Overlap(e.rect, elements[j].rect)) << e.name << " overlaps " << elements[j].name;
        }
        for (eng::Text* t : world.Find(hudName)->GetComponentsInChildren<eng::Text>()) {
            EXPECT_GE(t->fontSize, kSmallestReadable) << t->gameObject()->name();
            // Measured at the font size left after shrinking, so a label passes only if it is both
            // readable and uncut. The half pixel absorbs rounding: a 200 pixel box accepts a text
            // of 200.4.
            const float width = eng::Text::Measure(t->text, t->fontSize, t->bold);
            EXPECT_LE(width, t->rectTransform()->RectSize().x + 0.5f) << t->gameObject()->name() << " is cut";
        }
    }
};

TEST_F(HudLayoutTest, NormalHudFitsAboveTheField) {
    Build(sv::GameMode::Normal);
    FillLongest();
    CheckBand("HudNormal");
}

TEST_F(HudLayoutTest, EndlessHudFitsAboveTheField) {
    Build(sv::GameMode::Endless);
    FillLongest();
    CheckBand("HudEndless");
}

TEST_F(HudLayoutTest, GameOverPopupsHoldTheirContentApart) {
    // One continue makes the game over open the countdown offer; the failed popup is measured in
    // the same pass without waiting for the countdown to end.
    Build(sv::GameMode::Endless, 1);
    sv::Events::OnGameOver.Invoke();
    ui->txtCountDown->text = "5";
    ui->gameoverScoreValueText->text = "123456";
    ui->gameoverHighscoreValueText->text = "123456";
    for (const auto& popup : {ui->pnlContinuePopup, ui->pnlFailedPopup}) {
        SCOPED_TRACE(popup->gameObject()->name());
        // The limit here is the popup's own rectangle, not the screen.
        const eng::Rect frame = popup->GetComponent<eng::RectTransform>()->WorldRect();
        const std::vector<Element> elements = ShownElements(popup->gameObject());
        ASSERT_GE(elements.size(), 4u);
        for (size_t i = 0; i < elements.size(); ++i) {
            EXPECT_TRUE(Inside(elements[i].rect, frame)) << elements[i].name;
            for (size_t j = i + 1; j < elements.size(); ++j)
                EXPECT_FALSE(Overlap(elements[i].rect, elements[j].rect))
                    << elements[i].name << " overlaps " << elements[j].name;
        }
    }
}

}  // namespace
