/*
 * Keeps process-wide application state in one struct and hands pages and web addresses to the
 * platform. The accessors read and write that struct without any locking. A request to open
 * something is first checked, a file is turned into an address, and both kinds end in Open, which
 * records the address and then logs it or passes it on. The SDL lookups return copies and store
 * nothing, so a caller has to give their results to the setters for them to count.
 */
#include "engine/services/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Page.h"
#include "engine/services/Resources.h"

namespace eng {
namespace {
// These values hold until a setter runs. Since headless starts true, Open only logs addresses
// until SetHeadless(false) is called.
struct AppState {
    std::string dataPath;
    SystemLanguage language = SystemLanguage::English;
    SystemLanguage chosen = SystemLanguage::Unknown;
    std::string lastUrl;
    bool quit = false;
    bool headless = true;
    bool debug = false;
    bool dataReadOnly = false;
};
// Built on the first call, so it is ready even for static initialisers elsewhere. Accessors that
// return references point into it and see later changes.
AppState& S() {
    static AppState s;
    return s;
}
}  // namespace

const std::string& Application::persistentDataPath() {
    return S().dataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    S().dataPath = std::move(path);
}
SystemLanguage Application::systemLanguage() {
    return S().language;
}
void Application::SetSystemLanguage(SystemLanguage language) {
    S().language = language;
}
SystemLanguage Application::chosenLanguage() {
    return S().chosen;
}
void Application::SetChosenLanguage(SystemLanguage language) {
    S().chosen = language;
}

// Only the part before the first separator counts, in lower case: "pt-BR" becomes "pt",
// Portuguese. An empty part gives Unknown, while an unlisted one such as "ja" gives Other.
SystemLanguage Application::LanguageFromCode(const std::string& code) {
    std::string lang;
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.') break;
        // tolower is undefined for negative values, which a plain char may hold, hence the
        // unsigned cast.
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lang == "en") return SystemLanguage::English;
    if (lang == "es") return SystemLanguage::Spanish;
    if (lang == "fr") return SystemLanguage::French;
    if (lang == "de") return SystemLanguage::German;
    if (lang == "it") return SystemLanguage::Italian;
    if (lang == "pt") return SystemLanguage::Portuguese;
    if (lang.empty()) return SystemLanguage::Unknown;
    return SystemLanguage::Other;
}

SystemLanguage Application::DetectSystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return SystemLanguage::Unknown;
    SystemLanguage result = SystemLanguage::Unknown;
    // SDL ends the list with an entry whose language is null, so the first entry can be read even
    // then. The text belongs to the list and must be used before the free.
    if (locales[0].language) result = LanguageFromCode(locales[0].language);
    SDL_free(locales);
    return result;
}

std::string Application::ProgramFolder() {
    char* path = SDL_GetBasePath();
    if (!path) return {};
    std::string result = path;
    SDL_free(path);
    return result;
}

std::string Application::DefaultDataPath() {
    char* path = SDL_GetPrefPath("Starvolley", "Starvolley");
    if (!path) return {};
    std::string result = path;
    SDL_free(path);
    return result;
}

namespace {

/// A file:// address for an absolute path, every byte but the unreserved ones and '/' escaped.
std::string FileUrl(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path.generic_string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            // A space (0x20) becomes %20: the high four bits pick the first digit, the low four
            // the second. The unsigned loop variable keeps both indexes within 0 to 15.
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

/// The address of a file for the page opener.
std::string PageAddress(const std::filesystem::path& file) {
    // The browser build's page serves the resources' pages beside itself (legal/...); browsers
    // refuse file:// addresses from a served page.
    if (platform::kBrowser) {
        std::error_code ec;
        const std::filesystem::path relative = std::filesystem::relative(file, Resources::Root(), ec);
        // A file outside the resources folder has a relative path starting with "..", and falls
        // through to the file address. The empty test must precede the dereference of begin().
        if (!ec && !relative.empty() && *relative.begin() != "..") return relative.generic_string();
    }
    return FileUrl(file);
}

}  // namespace

bool Application::OpenFile(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    if (ec || !std::filesystem::is_regular_file(full, ec)) {
        LogWarning("cannot open a missing file: " + path);
        return false;
    }
    return Open(PageAddress(full));
}

void Application::OfferFile(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path full =
        path.empty() ? std::filesystem::path() : std::filesystem::absolute(path, ec);
    platform::OfferPage(full.empty() || ec ? std::string() : PageAddress(full));
}

bool Application::OpenURL(const std::string& url) {
    // Searching backwards from position 0 can match only at the start, so this is a case-sensitive
    // prefix test.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        LogWarning("refusing to open an address that is not a web page: " + url);
        return false;
    }
    return Open(url);
}

bool Application::Open(const std::string& url) {
    // Recorded before the headless test, so lastOpenedURL reports the attempt whether or not the
    // platform manages to open it.
    S().lastUrl = url;
    if (S().headless) {
        Log("headless: would open " + url);
        return true;
    }
    return platform::OpenPage(url);
}

const std::string& Application::lastOpenedURL() {
    return S().lastUrl;
}
void Application::Quit() {
    S().quit = true;
}
bool Application::quitRequested() {
    return S().quit;
}
void Application::ResetQuit() {
    S().quit = false;
}
bool Application::isHeadless() {
    return S().headless;
}
void Application::SetHeadless(bool headless) {
    S().headless = headless;
}
bool Application::isDebug() {
    return S().debug;
}
void Application::SetDebug(bool debug) {
    S().debug = debug;
}
bool Application::isDataReadOnly() {
    return S().dataReadOnly;
}
void Application::SetDataReadOnly(bool readOnly) {
    S().dataReadOnly = readOnly;
}

void Application::KeepBigBuffersOffTheHeap() {
#if defined(__GLIBC__)
    // Setting this option also turns off glibc's own adjustment of the limit, which would
    // otherwise grow as mapped blocks are freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);  // the allocator's starting limit, held there
#endif
}

}  // namespace eng
