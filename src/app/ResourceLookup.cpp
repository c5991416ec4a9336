/*
 * Turns a requested folder and the program's own folder into an ordered list, then probes that
 * list on disk. Building the list touches no files; only the probing does. The error text takes
 * the same list, so it can name exactly the places tried.
 */
#include "app/ResourceLookup.h"

#include <filesystem>

namespace sv {

std::vector<std::string> ResourceCandidates(const std::string& given, const std::string& programFolder) {
    if (!given.empty()) return {given};
    namespace fs = std::filesystem;
    std::vector<std::string> candidates;
    if (!programFolder.empty()) {
        const fs::path dir(programFolder);
        candidates.push_back((dir / "resources").string());
        // lexically_normal folds .. by text alone, so bin/../share/x becomes share/x even when
        // nothing exists there.
        candidates.push_back((dir / STARVOLLEY_INSTALLED_RESOURCES).lexically_normal().string());
    }
#ifdef STARVOLLEY_SOURCE_RESOURCES
    candidates.push_back(STARVOLLEY_SOURCE_RESOURCES);
#endif
    return candidates;
}

bool HoldsResources(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir(folder);
    // The error_code overloads return false instead of throwing for a missing or unreadable path,
    // so the search moves on to the next folder.
    return fs::is_directory(dir / "levels", ec) &&
           fs::is_regular_file(dir / "Localization" / "enUS.json", ec);
}

std::string FindResources(const std::vector<std::string>& candidates) {
    for (const std::string& folder : candidates)
        if (HoldsResources(folder)) return folder;
    return {};
}

std::string NoResourcesMessage(const std::vector<std::string>& candidates) {
    std::string places;
    for (const std::string& folder : candidates) places += (places.empty() ? "" : ", ") + folder;
    if (places.empty()) places = "nowhere (the program's folder is unknown)";
    return "no game resources found; looked in " + places + " (give the folder with --resources DIR)";
}

}  // namespace sv
