#pragma once
// Engine internal: which layers collide, shared by every physics world. Read by the contact filter
// on every new pair, so the lookup stays inline.
#include <array>
#include <cstdint>

namespace eng {

class CollisionMatrix {
  public:
    static constexpr int kLayers = 32;
    static bool Collide(int a, int b) { return ((rows_[static_cast<unsigned>(a)] >> b) & 1u) != 0; }
    static uint32_t Row(int layer) { return rows_[static_cast<unsigned>(layer)]; }
    /// Symmetric; bumps the version so that every physics world re-filters its pairs.
    static void Set(int a, int b, bool collide);
    static uint32_t version() { return version_; }
    /// A layer number that is safe to index with (anything outside 0..31 counts as 0).
    static int Clamp(int layer) { return layer >= 0 && layer < kLayers ? layer : 0; }

  private:
    static constexpr std::array<uint32_t, kLayers> AllCollide() {
        std::array<uint32_t, kLayers> rows{};
        for (auto& r : rows) r = ~0u;
        return rows;
    }
    inline static std::array<uint32_t, kLayers> rows_ = AllCollide();
    inline static uint32_t version_ = 0;
};

}  // namespace eng
