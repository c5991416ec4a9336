/*
 * Maps the Endless levels to and from an object with the single key nivelData, resetting the
 * target before the list is read.
 */
#include "data/CollectionLeves.h"

#include <nlohmann/json.hpp>

#include "data/JsonField.h"

namespace sv {

void from_json(const nlohmann::json& j, CollectionLeves& collection) {
    RequireObject(j, "CollectionLeves");
    collection = CollectionLeves{};
    ReadField(j, "nivelData", collection.nivelData);
}

void to_json(nlohmann::json& j, const CollectionLeves& collection) {
    j = nlohmann::json{{"nivelData", collection.nivelData}};
}

}  // namespace sv
