/*
 * Fills an entry from an episode and its stored record, keeping copies of both for the later
 * press. Each widget is optional and is skipped when absent. LoadBlock may be called again to
 * refill the entry, since it rewrites the texts and binds the button just once.
 */
#include "menus/BlockEpisodeHandler.h"

#include <cmath>
#include <cstdio>

#include "data/Localization.h"
#include "engine/core/Format.h"
#include "engine/ui/UI.h"
#include "menus/LoadArtConstelationManager.h"

namespace sv {
namespace {
// Clamping first keeps the result within 0 to 255, which fits two hexadecimal digits; 0.5 becomes
// 127.5 and rounds to 128.
int Byte(float v) {
    return static_cast<int>(std::lround(eng::mathf::Clamp01(v) * 255));
}
}  // namespace

std::string BlockEpisodeHandler::HexRGB(eng::Color color) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", Byte(color.r), Byte(color.g), Byte(color.b));
    return hex;
}

std::string BlockEpisodeHandler::StarsLabel(int stars, int max, eng::Color limit) {
    return eng::Format("{0}{1}", stars, eng::Format("<color=#{0}>/{1}</color>", HexRGB(limit), max));
}

int BlockEpisodeHandler::Percent(int stars, int max) {
    if (max <= 0) return 0;
    // The cast avoids integer division. In the default rounding mode 1 of 8 stars, 12.5, gives 12,
    // while 3 of 8, 37.5, gives 38.
    return static_cast<int>(std::nearbyint(static_cast<double>(stars) / max * 100.0));
}

void BlockEpisodeHandler::LoadBlock(const EpisodeNormalMode& episodeData, const EpisodeSaveData& saveData) {
    // The number of levels serves as the last level's number, which relies on levels being
    // numbered from 1.
    const int lastLevel = static_cast<int>(episodeData.levelsData.size());
    if (eng::GameObject* marker = currentEpisodeAnim.get())
        marker->SetActive(!saveData.GetLevel(lastLevel).has_value());
    if (eng::Text* t = txtNumberEpisode.get())
        t->text = eng::Format(Localization::GetTextOrMarker("ep_number"), episodeData.numberEpisode);
    episode = episodeData;
    save = saveData;

    const TypeConstelation type = episodeData.typeConstelation;
    if (eng::Image* img = imgConstellationEpisode.get())
        if (LoadArtConstelationManager* art = LoadArtConstelationManager::Instance())
            if (eng::SpriteRef thumb = art->GetThumbConstelation(type)) img->sprite = thumb;
    if (eng::Text* t = txtTitle.get()) t->text = Localization::GetConstelationName(type);
    if (eng::Text* t = txtSubtitle.get()) t->text = Localization::GetConstelationSubtitle(type);

    const int stars = saveData.GetAllStarsCount();
    const int max = episodeData.GetAllStarsEpisodeCount();
    if (eng::Text* t = txtStarsProgress.get()) t->text = StarsLabel(stars, max, colorStarsLimit);
    const int percent = Percent(stars, max);
    if (eng::Text* t = txtPercentProgress.get()) t->text = eng::Format("{0}%", percent);
    // The bar uses the rounded percentage, so it agrees with the text: 2 of 3 stars show 67% and
    // fill 0.67.
    if (eng::Image* bar = imgProgressStar.get()) bar->fillAmount = static_cast<float>(percent) / 100.0f;

    // The flag keeps a refill from adding the handler a second time.
    if (eng::Button* b = btnBlock.get(); b && !bound) {
        b->onClick.Add(this, &BlockEpisodeHandler::OnSelectEpisode);
        bound = true;
    }
}

void BlockEpisodeHandler::OnSelectEpisode() {
    OnSelect.Invoke(episode, save);
}

}  // namespace sv
