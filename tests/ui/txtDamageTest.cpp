// The floating damage text: each kind's animation, and its return to the pool at the end.
#include "HudFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/TextMesh.h"
#include "ui/txtDamage.h"

namespace {

using hudtest::HudFixture;
using sv::TypeInfoText;

class txtDamageTest : public HudFixture {
  protected:
    void SetUp() override {
        world.Build([this](eng::World&) { text = sv::HudPrefabs::BuildDamageText(nullptr); });
    }
    sv::txtDamage* text = nullptr;
};

TEST_F(txtDamageTest, EachKindPlaysItsAnimationAndReturnsToThePool) {
    struct Case {
        TypeInfoText kind;
        const char* clip;  // "" : no animation
        bool backInPool;   // inactive again after a second
    };
    const Case cases[] = {
        {TypeInfoText::damage, "Damage", true},
        {TypeInfoText::buff, "Buff", true},
        {TypeInfoText::none, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const eng::Color gold = eng::Color::Hex(0xffd040);
        text->Setting_Text(gold, "7", {1, 2, 0}, c.kind);
        EXPECT_TRUE(text->gameObject()->activeSelf());
        EXPECT_EQ(text->typeinfoText, c.kind);
        EXPECT_EQ(text->txt_damage->text, "7");
        EXPECT_EQ(text->transform().position(), (eng::Vec3{1, 2, 0}));
        Frame();
        EXPECT_EQ(text->txtanim->currentClip(), c.clip);
        Run(1);
        EXPECT_EQ(!text->gameObject()->activeSelf(), c.backInPool);
        if (c.backInPool) {
            EXPECT_EQ(text->typeinfoText, TypeInfoText::none);
            EXPECT_EQ(text->transform().position(), (eng::Vec3{0, 0, 0}));
            // The label stands at rest again, so a text shown later without animation is in place.
            EXPECT_EQ(text->txt_damage->transform().localPosition(), (eng::Vec3{0, 0, 0}));
        } else {
            EXPECT_FLOAT_EQ(text->txt_damage->color.a, 1);
        }
        text->ResetTxt();
    }
}

}  // namespace
