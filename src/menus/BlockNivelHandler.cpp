/*
 * Gives a level entry one of three looks: locked, open without a result, or open with its stars.
 * Build sets the marker, number, images and stars on each call, so an entry can be refilled with
 * another level. Awake has to run before Build, because it finds the button whose reaction Build
 * switches. Presses of the button leave through OnSelect, while OnPointerClick answers for locked
 * levels.
 */
#include "menus/BlockNivelHandler.h"

#include "core/GlobalSetAlpha.h"
#include "data/GameSettingManager.h"
#include "engine/core/Format.h"
#include "engine/ui/UI.h"
#include "menus/LoadArtConstelationManager.h"

namespace sv {
namespace {
constexpr float kDimmedAlpha = 0.5f;

void SetShown(const eng::Ref<eng::Image>& image, bool shown) {
    if (eng::Image* i = image.get()) i->SetEnabled(shown);
}
}  // namespace

void BlockNivelHandler::PairStarImage::Show(bool isFull) const {
    SetShown(empty, !isFull);
    SetShown(full, isFull);
}

void BlockNivelHandler::PairStarImage::Hide() const {
    SetShown(empty, false);
    SetShown(full, false);
}

void BlockNivelHandler::Awake() {
    btnRef = GetComponent<eng::Button>();
    if (eng::Button* b = btnRef.get()) b->onClick.Add(this, &BlockNivelHandler::OnSelect);
}

void BlockNivelHandler::Build(const LevelNormalMode& dataLvl, const std::optional<LevelSaveData>& saveLvl,
                              bool isAvailable) {
    currentLvl = dataLvl;
    currentSave = saveLvl;
    this->isAvailable = isAvailable;
    // Off by default; only an open level without a stored result turns it on again below.
    if (eng::GameObject* marker = currentAnimSelect.get()) marker->SetActive(false);

    const GameSettingManager* settings = GameSettingManager::Instance();
    // The count comes from the settings' current episode, so that must already be the episode
    // being listed. Without settings it is 0, and a level numbered from 1 shows its number.
    const int levelCount = settings ? static_cast<int>(settings->CurrentEpisode().levelsData.size()) : 0;
    eng::Text* number = txtLevelNumber.get();
    if (dataLvl.nivel == levelCount) {
        if (number) number->SetEnabled(false);
        if (eng::Image* img = imgConstellation.get()) {
            img->SetEnabled(true);
            if (LoadArtConstelationManager* art = LoadArtConstelationManager::Instance())
                if (eng::SpriteRef thumb = art->GetThumbConstelation(dataLvl.stateLevel.typeConstelation))
                    img->sprite = thumb;
            // White also restores full alpha after an earlier dimming; dimming itself changes only
            // the alpha and keeps the tint.
            img->color = isAvailable ? eng::Color::White() : img->color.WithAlpha(kDimmedAlpha);
        }
    } else {
        SetShown(imgConstellation, false);
        if (number) {
            number->SetEnabled(true);
            number->text = eng::ToText(dataLvl.nivel);
        }
    }

    const bool hasReward = dataLvl.reward.type != PowerUpType::Unknown;
    if (eng::Button* b = btnRef.get()) b->interactable = isAvailable;
    if (isAvailable) {
        GlobalSetAlpha::Set(number, 1);
        if (saveLvl) {
            // Each star compares against its own threshold: a result of 2 shows two full stars and
            // an empty one, and a result of 0 shows three empty ones.
            star1.Show(saveLvl->stars > 0);
            star2.Show(saveLvl->stars > 1);
            star3.Show(saveLvl->stars > 2);
            SetShown(imgReward, false);
        } else {
            star1.Hide();
            star2.Hide();
            star3.Hide();
            SetShown(imgReward, hasReward);
            if (eng::GameObject* marker = currentAnimSelect.get()) marker->SetActive(true);
        }
    } else {
        // A locked level still shows its reward, but no stars, even if a result was passed in.
        SetShown(imgReward, hasReward);
        star1.Hide();
        star2.Hide();
        star3.Hide();
        GlobalSetAlpha::Set(number, kDimmedAlpha);
    }
}

void BlockNivelHandler::OnSelect() {
    OnSelectLevel.Invoke(currentLvl, currentSave);
}

void BlockNivelHandler::OnPointerClick(const eng::PointerEventData& /*data*/) {
    // An open level is left to its button, so one tap is not answered twice.
    if (!isAvailable) OnSelectLocked.Invoke(currentLvl);
}

}  // namespace sv
