#pragma once
// Where the program finds the game's resources: the folder given with --resources, else beside the
// binary (a build or an unpacked copy), else installed (../share/starvolley from the binary), else
// the source tree the program was built from.
#include <string>
#include <vector>

namespace sv {

/// The folders to try, in order. `given` is the --resources value ("" when none); with one given
/// it is the only place to look.
std::vector<std::string> ResourceCandidates(const std::string& given, const std::string& programFolder);
/// Whether the folder holds the game's resources (its levels and its English texts).
bool HoldsResources(const std::string& folder);
/// The first candidate that holds resources, or "" when none does.
std::string FindResources(const std::vector<std::string>& candidates);
/// The one error line for a run that found no resources, naming every place it looked.
std::string NoResourcesMessage(const std::vector<std::string>& candidates);

}  // namespace sv
