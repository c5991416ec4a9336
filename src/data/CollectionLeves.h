#pragma once
// Root of the Endless level file "statesLevels".
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/StateLevel.h"

namespace sv {

struct CollectionLeves {
    /// The Endless levels.
    std::vector<StateLevel> nivelData;
};

void from_json(const nlohmann::json& j, CollectionLeves& collection);
void to_json(nlohmann::json& j, const CollectionLeves& collection);

}  // namespace sv
