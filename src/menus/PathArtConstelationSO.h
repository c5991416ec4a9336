#pragma once
// Where each constellation's artwork and thumbnail come from: one record per constellation.
#include <optional>
#include <string>
#include <vector>

#include "data/TypeConstelation.h"
#include "engine/render/Sprite.h"

namespace sv {

struct PathArtConstelationSO {
    struct PathRef {
        std::string name;  ///< label of the record ("[Tauro]: art/Tauro")
        TypeConstelation type = TypeConstelation::NINGUNO;
        /// Resource path of the artwork file, without extension ("art/constellations/Orion"); ""
        /// when it has none.
        std::string artPath;
        /// The thumbnail, held by the record.
        eng::SpriteRef sprThumbRef;
    };

    /// The art folder under the resources.
    std::string folderResource = "art/constellations";
    /// The art files' extension.
    std::string extension = "png";
    std::vector<PathRef> listPathRef;

    /// The first record of that constellation, or none.
    std::optional<PathRef> GetArtPath(TypeConstelation type) const;
};

}  // namespace sv
