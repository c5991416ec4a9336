// A press the game refuses is answered: the button shakes and a short hint says why, in the
// player's language, then both settle. A power-up with no use left, the obstacle destroyer with no
// obstacle on the board, and the terms' Play before the switch is ticked.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/MenuSceneFixture.h"
#include "powerups/PowerUpHandler.h"
#include "powerups/PowerUpManager.h"
#include "scenes/GameplaySceneFixture.h"

namespace {

using sv::PowerUpType;

/// Whether a text label under `root` that is on screen reads `text`.
bool ShowsText(const eng::GameObject* root, const std::string& text) {
    if (!root->activeInHierarchy()) return false;
    if (const auto* label = root->GetComponent<eng::Text>(); label && label->text == text) return true;
    for (const eng::Transform* child : root->transform().children())
        if (ShowsText(child->gameObject(), text)) return true;
    return false;
}

/// Presses `button` and expects it to move off its place and back, with `hint` above it meanwhile,
/// and both gone a few seconds later.
template <class Fixture>
void ExpectShakeAndHint(Fixture& f, eng::Button* button, const std::string& hint) {
    auto* rect = button->GetComponent<eng::RectTransform>();
    const eng::Vec2 rest = rect->anchoredPosition;
    button->Press();
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        f.Step();
        moved = moved || rect->anchoredPosition.x != rest.x;
    }
    EXPECT_TRUE(moved) << "the button shakes";
    EXPECT_TRUE(ShowsText(button->gameObject(), hint)) << hint;
    for (int i = 0; i < 240; ++i) f.Step();
    EXPECT_EQ(rect->anchoredPosition, rest) << "and settles where it stood";
    EXPECT_FALSE(ShowsText(button->gameObject(), hint)) << "the hint is gone after a moment";
}

class RefusedPowerUp : public svtest::GameplaySceneFixture {
  public:
    RefusedPowerUp() : GameplaySceneFixture(3) {}
    void Step() { Frames(1); }

  protected:
    void SetUp() override {
        sv::GameplayScene::SetStartSelection(sv::StartSelection{sv::GameMode::Normal, 1, 1});
        world.BuildNow("Gameplay");
        gm = sv::GameManager::Instance();
        ASSERT_TRUE(FramesUntil([this] { return gm->CheckValidPlay(); }));
    }
};

TEST_F(RefusedPowerUp, NoUsesLeftOrNoObstacleToDestroyShakesAndSaysWhy) {
    struct Case {
        PowerUpType type;
        int uses;
        std::string hint;
    };
    for (const Case& c : {Case{PowerUpType::SuperBall, 0, "Win stars to earn more"},
                          Case{PowerUpType::ObstacleDestroy, 1, "No obstacles on the field"}}) {
        SCOPED_TRACE(c.hint);
        sv::PowerUpHandler* powerUp = sv::PowerUpManager::Instance()->GetPowerUp(c.type);
        ASSERT_NE(powerUp, nullptr);
        ASSERT_EQ(powerUp->PowerUpCountLeft(), 0) << "a first run holds none";
        powerUp->AddMoreUses(c.uses);
        ExpectShakeAndHint(*this, powerUp->BtnActive(), c.hint);
        EXPECT_EQ(powerUp->PowerUpCountLeft(), c.uses) << "a refused press spends nothing";
        EXPECT_TRUE(gm->CheckValidPlay());
    }
}

class RefusedTermsPlay : public svtest::MenuSceneFixture {
  public:
    void Step() { Frames(1); }
};

TEST_F(RefusedTermsPlay, PlayBeforeTheSwitchIsTickedShakesAndSaysWhy) {
    eng::PlayerPrefs::DeleteAll();
    BuildMenu();
    Seconds(0.6f);
    ASSERT_TRUE(Shown("PanelTermUses"));
    eng::Button* play = Get<eng::Button>("BtnTermsPlay");
    ASSERT_NE(play, nullptr);
    ExpectShakeAndHint(*this, play, "Tick the box to accept");
    EXPECT_TRUE(Shown("PanelTermUses"));
}

}  // namespace
