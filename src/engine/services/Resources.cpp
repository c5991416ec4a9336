/*
 * Finds files under one root folder shared by the whole program and reads them as text;
 * TryLoadText adds no warning of its own, while LoadText logs one when nothing comes back.
 */
#include "engine/services/Resources.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
std::string& RootRef() {
    static std::string root = "resources";
    return root;
}
}  // namespace

void Resources::SetRoot(std::string folder) { RootRef() = std::move(folder); }
const std::string& Resources::Root() { return RootRef(); }

// The exact name is tried first, then each extension in this order, so for "a" an a.json hides an
// a.txt. Folders do not match, and an empty result means not found.
std::string Resources::Locate(const std::string& path) {
    std::string base = files::Join(RootRef(), path);
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (const char* ext : {".json", ".txt", ".png", ".wav", ".ogg"}) {
        std::string candidate = base + ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::optional<std::string> Resources::TryLoadText(const std::string& path) {
    std::string full = Locate(path);
    if (full.empty()) return std::nullopt;
    return files::ReadText(full);
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto text = TryLoadText(path);
    if (!text) LogWarning("resource not found: " + path + " (in " + RootRef() + ")");
    return text;
}

}  // namespace eng
