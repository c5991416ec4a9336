/*
 * Finds a constellation's art record by a linear scan and returns a copy, so changing its fields
 * leaves the list alone.
 */
#include "menus/PathArtConstelationSO.h"

#include <algorithm>

namespace sv {

std::optional<PathArtConstelationSO::PathRef> PathArtConstelationSO::GetArtPath(TypeConstelation type) const {
    auto it = std::find_if(listPathRef.begin(), listPathRef.end(),
                           [type](const PathRef& r) { return r.type == type; });
    if (it == listPathRef.end()) return std::nullopt;
    return *it;
}

}  // namespace sv
