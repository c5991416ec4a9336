#pragma once
// One entry of the episode list: the episode's number, constellation thumbnail, name and subtitle,
// the stars won of the stars it can give, the share won as a percentage and a bar, and a marker
// while its last level has not been finished. A press raises OnSelect with the episode and its
// stored record.
#include <string>

#include "data/EpisodeNormalMode.h"
#include "data/EpisodeSaveData.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace sv {

class BlockEpisodeHandler : public eng::Component {
  public:
    eng::Ref<eng::Text> txtNumberEpisode;
    eng::Ref<eng::Text> txtTitle;
    eng::Ref<eng::Text> txtSubtitle;
    eng::Ref<eng::Text> txtStarsProgress;
    eng::Ref<eng::Text> txtPercentProgress;
    /// The constellation's thumbnail.
    eng::Ref<eng::Image> imgConstellationEpisode;
    /// Colour of the "/maximum" part of the stars label.
    eng::Color colorStarsLimit = eng::Color::Hex(0x9AA3D9);
    eng::Ref<eng::Button> btnBlock;
    /// Filled by the share of stars won.
    eng::Ref<eng::Image> imgProgressStar;
    /// The marker of an episode whose last level has not been finished.
    eng::Ref<eng::GameObject> currentEpisodeAnim;

    eng::CallbackList<const EpisodeNormalMode&, const EpisodeSaveData&> OnSelect =
        eng::CallbackList<const EpisodeNormalMode&, const EpisodeSaveData&>::WithNoOp();

    void LoadBlock(const EpisodeNormalMode& episode, const EpisodeSaveData& save);
    void OnSelectEpisode();

    const EpisodeNormalMode& Episode() const { return episode; }
    const EpisodeSaveData& Save() const { return save; }

    /// "7<color=#FF0000>/30</color>": the stars won, then "/maximum" in the limit colour.
    static std::string StarsLabel(int stars, int max, eng::Color limit);
    /// "RRGGBB": a colour as six upper-case hexadecimal digits.
    static std::string HexRGB(eng::Color color);
    /// The share of stars won in whole percent, halves to the even neighbour; 0 without a maximum.
    static int Percent(int stars, int max);

  private:
    EpisodeNormalMode episode;
    EpisodeSaveData save;
    bool bound = false;
};

}  // namespace sv
