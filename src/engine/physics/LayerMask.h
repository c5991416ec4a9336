#pragma once
// Named layers 0..31. A game object's layer picks its row in the collision matrix (Physics2D) and
// lets casts filter by mask. Layer 0 is "Default".
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

class LayerMask {
  public:
    static constexpr int kLayerCount = 32;
    static int NameToLayer(std::string_view name);  ///< -1 when unknown
    static std::string LayerToName(int layer);      ///< empty when unnamed or out of range
    /// Gives a layer its name (done once at start by the game).
    static void SetLayerName(int layer, std::string name);
    /// Bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace eng
