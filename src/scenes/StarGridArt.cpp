/*
 * Paints a constellation's picture pixel by pixel: noise clouds that gather around the figure,
 * with glowing lines and stars on top. Draw first looks for a kept picture under a key made from
 * the constellation's type, stars and links. If there is none, FigureOf turns the level's blocks
 * into points and segments, and Paint fills a texture from their distances. The type also picks
 * the noise seed and the pair of hues, so the same level gives the same picture again.
 */
#include "scenes/StarGridArt.h"

#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/GridCell.h"
#include "engine/render/Texture.h"
#include "scenes/LevelEndValues.h"

namespace sv {
namespace {

namespace le = levelend;
using eng::Vec2;

// The grid's size in cells; it has to agree with the lattice built in StarGridPrefabs.cpp, or the
// painted stars drift from the lit ones.
constexpr int kColumns = 13, kRows = 15;
constexpr size_t kKeptPictures = 3;

struct Figure {
    std::vector<Vec2> stars;  // texture pixels, y down
    std::vector<std::pair<Vec2, Vec2>> lines;
};

// The margin shifts the grid inward and the half lands in the middle of the cell: with a margin of
// 2 cells, row 0 and column 0 would sit 2.5 cells from the top and left. The caller checks that
// the cell is on the grid.
Vec2 CellCentre(const std::string& posCell) {
    GridCell::Parts parts = GridCell::Split(posCell);
    int row = GridCell::RowIndex(parts.row), col = GridCell::ColumnIndex(parts.column);
    return {(col + le::kArtMarginCells + 0.5f) * le::kArtCellPixels,
            (row + le::kArtMarginCells + 0.5f) * le::kArtCellPixels};
}

// Works in two passes, because a star may be linked to one that comes later in the block list.
Figure FigureOf(const StateLevel& level) {
    Figure f;
    std::vector<std::pair<std::string, Vec2>> placed;
    for (const BlockData& b : level.blockData)
        if (b.blockType == CellType::BlockStart && GridCell::IsOnGrid(b.posCell)) {
            placed.emplace_back(b.posCell, CellCentre(b.posCell));
            f.stars.push_back(placed.back().second);
        }
    // The pointers it returns stay valid because placed does not grow after the first pass.
    auto find = [&placed](const std::string& cell) -> const Vec2* {
        for (const auto& [name, p] : placed)
            if (name == cell) return &p;
        return nullptr;
    };
    for (const BlockData& b : level.blockData) {
        const Vec2* from = b.blockType == CellType::BlockStart ? find(b.posCell) : nullptr;
        if (!from) continue;
        // A link to a cell with no placed star is dropped. One listed at both ends adds its
        // segment twice, which costs time but leaves the picture alone, as Paint looks at the
        // nearest segment.
        for (const std::string& related : b.relationShip)
            if (const Vec2* to = find(related)) f.lines.emplace_back(*from, *to);
    }
    return f;
}

// Value noise on a hashed lattice, summed over octaves: the nebula's cloud density.
float Hash(int x, int y, uint32_t seed) {
    // The sums and products wrap as unsigned numbers, which is well defined, so a lattice point
    // gives the same value each time. The low 16 bits of the result become 0 to 1, both included.
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float Smooth(float t) {
    // The slope is zero at 0 and 1, so neighbouring noise cells meet without a crease; 0.25
    // becomes about 0.156.
    return t * t * (3 - 2 * t);
}

float ValueNoise(float x, float y, uint32_t seed) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = Smooth(x - x0), fy = Smooth(y - y0);
    float a = Hash(x0, y0, seed), b = Hash(x0 + 1, y0, seed);
    float c = Hash(x0, y0 + 1, seed), d = Hash(x0 + 1, y0 + 1, seed);
    return eng::mathf::LerpUnclamped(eng::mathf::LerpUnclamped(a, b, fx), eng::mathf::LerpUnclamped(c, d, fx),
                                     fy);
}

float Clouds(float x, float y, uint32_t seed) {
    // The largest clouds have noise cells 90 pixels wide, and each octave is finer by 2.1 and half
    // as strong.
    float sum = 0, amplitude = 0.5f, frequency = 1.0f / 90.0f;
    for (int octave = 0; octave < 4; ++octave) {
        sum +=
            amplitude * ValueNoise(x * frequency, y * frequency, seed + static_cast<uint32_t>(octave) * 101u);
        amplitude *= 0.5f;
        // A factor other than 2 keeps the octaves' lattices from lining up.
        frequency *= 2.1f;
    }
    // The four amplitudes 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375, so this brings the sum
    // back to 0 to 1.
    return sum / 0.9375f;
}

float SegmentDistanceSq(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len = Vec2::Dot(ab, ab);
    // A segment of no length, such as a star linked to itself, is treated as a point and not
    // divided by zero.
    float t = len > 0 ? eng::mathf::Clamp01(Vec2::Dot(ap, ab) / len) : 0.0f;
    return (ap - ab * t).SqrLength();
}

struct Rgb {
    float r, g, b;
};

// Pairs of nebula hues, chosen by constellation so each has its own sky.
constexpr std::array<std::pair<Rgb, Rgb>, 6> kNebulaHues{{
    {{0.38f, 0.22f, 0.78f}, {0.12f, 0.55f, 0.85f}},
    {{0.70f, 0.22f, 0.62f}, {0.30f, 0.25f, 0.85f}},
    {{0.15f, 0.50f, 0.75f}, {0.20f, 0.75f, 0.62f}},
    {{0.55f, 0.28f, 0.85f}, {0.85f, 0.35f, 0.55f}},
    {{0.20f, 0.32f, 0.85f}, {0.55f, 0.30f, 0.80f}},
    {{0.75f, 0.40f, 0.30f}, {0.45f, 0.22f, 0.70f}},
}};

// Each pixel is measured against every line and star, so the time grows with the picture's area
// times the size of the figure. Distances stay squared because the falloffs below need them that
// way.
std::shared_ptr<eng::Texture> Paint(const Figure& f, uint32_t seed, size_t hue) {
    const int w = (kColumns + 2 * le::kArtMarginCells) * le::kArtCellPixels;
    const int h = (kRows + 2 * le::kArtMarginCells) * le::kArtCellPixels;
    auto texture = std::make_shared<eng::Texture>(w, h);
    // The remainder wraps a type beyond the table: 7 takes pair 1.
    const auto& [hueA, hueB] = kNebulaHues[hue % kNebulaHues.size()];
    const float reach = 2.2f * le::kArtCellPixels;  // how far the nebula gathers around the figure
    // At this distance from a line or star its glow has dropped to about 37 percent of its peak.
    const float lineGlow = 0.16f * le::kArtCellPixels, starGlow = 0.42f * le::kArtCellPixels;

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            // Starts far away, so a figure without lines gets no line glow.
            float nearLine = 1e9f, nearStar = 1e9f;
            for (const auto& [a, b] : f.lines) nearLine = std::min(nearLine, SegmentDistanceSq(p, a, b));
            for (const Vec2& s : f.stars) nearStar = std::min(nearStar, (p - s).SqrLength());
            float nearFigure = std::min(nearLine, nearStar);

            // Clouds gathered around the figure, fading out towards the picture's edges.
            float edge = std::min({p.x, p.y, w - p.x, h - p.y}) / (le::kArtMarginCells * le::kArtCellPixels);
            float density = Clouds(p.x, p.y, seed);
            float gather = std::exp(-nearFigure / (reach * reach));
            // Density below 0.28 leaves clear sky, 0.5 gives about 0.4, and from about 0.84 the
            // cloud is full. Far from the figure 30 percent of it remains, and edge takes it down
            // to zero at the border.
            float cloud = eng::mathf::Clamp01((density - 0.28f) * 1.8f) * (0.3f + 0.7f * gather) *
                          eng::mathf::Clamp01(edge);
            // Another offset and seed, so the hue changes independently of the clouds' thickness.
            float mix = Clouds(p.x + 500, p.y + 300, seed ^ 0x5bd1e995u);
            Rgb c{hueA.r + (hueB.r - hueA.r) * mix, hueA.g + (hueB.g - hueA.g) * mix,
                  hueA.b + (hueB.b - hueA.b) * mix};
            float alpha = cloud * 0.8f;

            // The figure itself: soft bright lines and star halos over the clouds.
            float line = 0.55f * std::exp(-nearLine / (lineGlow * lineGlow));
            float star = std::exp(-nearStar / (starGlow * starGlow));
            float light = std::min(1.0f, line + star);
            // Moves the cloud's colour towards a slightly warm white, reaching it where light is
            // 1.
            c = {c.r + (1 - c.r) * light, c.g + (0.97f - c.g) * light, c.b + (0.9f - c.b) * light};
            // The light covers part of what the cloud leaves open: cloud 0.4 and light 0.5 give
            // 0.7, before the picture's overall alpha.
            alpha = std::min(1.0f, alpha + light * (1 - alpha)) * le::kArtAlpha;

            auto byte = [](float v) {
                return static_cast<uint32_t>(std::lround(eng::mathf::Clamp01(v) * 255));
            };
            texture->pixels()[static_cast<size_t>(y) * w + x] =
                (byte(alpha) << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
        }
    return texture;
}

// Holds what the picture depends on. The same stars in another block order make another key, which
// costs a repaint but does not give a wrong picture.
std::string KeyOf(const StateLevel& level) {
    std::string key = std::to_string(static_cast<int>(level.typeConstelation));
    for (const BlockData& b : level.blockData) {
        if (b.blockType != CellType::BlockStart) continue;
        key += "|" + b.posCell;
        for (const std::string& r : b.relationShip) key += ">" + r;
    }
    return key;
}

}  // namespace

// The kept list is shared by all callers and has no lock, so calls belong on one thread. It drops
// the oldest painted picture, and a hit does not renew its place: after A, B, C and A again,
// painting D drops A.
eng::SpriteRef StarGridArt::Draw(const StateLevel& level) {
    static std::deque<std::pair<std::string, eng::SpriteRef>> kept;
    const std::string key = KeyOf(level);
    for (const auto& [k, sprite] : kept)
        if (k == key) return sprite;

    Figure figure = FigureOf(level);
    // Returns before anything is kept, so a level without stars takes no place in the list.
    if (figure.stars.empty()) return nullptr;
    const auto type = static_cast<uint32_t>(level.typeConstelation);
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = "art_" + std::string(TypeConstelationName(level.typeConstelation));
    // Adding 1 keeps type 0 from getting a seed of zero.
    sprite->texture = Paint(figure, 0x9E3779B9u * (type + 1), type);
    // One grid cell becomes one world unit.
    sprite->pixelsPerUnit = static_cast<float>(le::kArtCellPixels);
    kept.emplace_back(key, sprite);
    if (kept.size() > kKeptPictures) kept.pop_front();
    return sprite;
}

}  // namespace sv
