// The danger warning driven by the warning zone, and the theme colour of the current mode.
#include "HudFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/ColorThemeStageHandler.h"

namespace {

using hudtest::HudFixture;

class WarningAndThemeTest : public HudFixture {
  protected:
    // Reads the animator's parameter, which changes at once when an event sets it. The clip
    // follows only when a frame runs, so checks of the clip need a Frame first.
    bool Warning() const { return ui->animWarnTurn->GetBool(sv::UIManager::ANIM_BOOL_IS_ACTIVE); }
};

TEST_F(WarningAndThemeTest, TheWarningShowsWhileABlockIsInTheZoneAndStopsAtGameOver) {
    Build(sv::GameMode::Normal, 1);
    EXPECT_FALSE(Warning());
    // The block is passed as null: the warning depends on the event alone and must not look into
    // the block.
    warningZone->OnTriggerBlock.Invoke(nullptr);
    Frame();
    EXPECT_TRUE(Warning());
    EXPECT_EQ(ui->animWarnTurn->currentClip(), "WarnOn");
    // The zone counts nobody inside any more: the warning goes off.
    warningZone->OnBlockLeave.Invoke(nullptr);
    Frame();
    EXPECT_FALSE(Warning());
    EXPECT_EQ(ui->animWarnTurn->currentClip(), "WarnOff");

    // The warning is switched on again so that game over has something to stop; no block leaves
    // the zone this time.
    warningZone->OnTriggerBlock.Invoke(nullptr);
    sv::Events::OnGameOver.Invoke();
    EXPECT_FALSE(Warning());
}

// The handler replaces red, green and blue and keeps each graphic's own alpha. The image and the
// sprite start with different alphas, 0.4 and 0.7, so one value written to both would be noticed.
TEST_F(WarningAndThemeTest, MarkedGraphicsTakeTheModesThemeColourAndKeepTheirAlpha) {
    struct Case {
        sv::GameMode mode;
        bool withSettings;
    };
    for (const Case c : {Case{sv::GameMode::Normal, true}, Case{sv::GameMode::Endless, true},
                         Case{sv::GameMode::Normal, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Each case builds the scene anew, so the objects of the case before, its settings manager
        // above all, must be gone. Otherwise the last case would not be without settings.
        world.Clear();
        eng::Color theme{};
        eng::Image* image = nullptr;
        eng::SpriteRenderer* sprite = nullptr;
        // The builder holds references to this iteration's locals, so the scene has to be built
        // before the iteration ends.
        world.RegisterScene("Gameplay", [&](eng::World& w) {
            if (c.withSettings) {
                auto* settings =
                    w.CreateGameObject("GameSettingManager")->AddComponent<sv::GameSettingManager>();
                settings->SwitchMode(c.mode);
                theme = c.mode == sv::GameMode::Normal ? settings->colorThemeNormalMode
                                                       : settings->colorThemeEndlessMode;
            }
            eng::GameObject* go = eng::CreateUIObject("Themed", nullptr, {0, 0}, {1, 1});
            image = go->AddComponent<eng::Image>();
            image->color = eng::Color{1, 1, 1, 0.4f};
            sprite = w.CreateGameObject("Sprite")->AddComponent<eng::SpriteRenderer>();
            sprite->color = eng::Color{0.2f, 0.2f, 0.2f, 0.7f};
            auto* handler = w.CreateGameObject("Theme")->AddComponent<sv::ColorThemeStageHandler>();
            // The lists are filled after the component is added, so the handler can apply the
            // colour only at a later step of the build.
            handler->graphicColorChange = {image};
            handler->sprRenders = {sprite};
        });
        world.BuildNow("Gameplay");
        if (c.withSettings) {
            EXPECT_EQ(image->color, theme.WithAlpha(0.4f));
            EXPECT_EQ(sprite->color, theme.WithAlpha(0.7f));
        } else {
            EXPECT_EQ(image->color, (eng::Color{1, 1, 1, 0.4f}));  // no mode chosen: left as authored
        }
    }
}

}  // namespace
