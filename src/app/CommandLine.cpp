/*
 * Turns the program's arguments into an `Options` value or into one error text, and holds the
 * texts the program prints about itself. `ParseCommandLine` walks the arguments once, left to
 * right; its small lambdas fetch an option's value and move the index past it, and the first bad
 * option ends the walk. Rules that tie one option to another wait until the walk is over, because
 * options may come in any order. Numbers go through two strict parsers that refuse text left over
 * after the number.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/AutoplayBot.h"
#include "engine/services/Application.h"

namespace sv {
namespace {

// Window sides that the picture and its text can be drawn at.
constexpr int kMinWindowSide = 100, kMaxWindowSide = 8192;

// Accepts the text only when the number fills it: "12" passes, while "12x", "", " 12" and "+12"
// fail, as does a number too big for `T`. With "12x" `out` has already become 12 when false is
// returned, so a caller must not use it after a failure.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// Works on a local value and writes `out` only at the end, so a refused text leaves the caller's
// number as it was.
bool ParseFiniteNumber(std::string_view text, double& out) {
    double value = 0;
#if defined(__cpp_lib_to_chars)
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars itself reads "inf" and "nan" as numbers, hence the isfinite test. For "0x10" it
    // stops at the x, and the pointer test refuses the rest.
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) return false;
#else
    // The browser build's standard library has from_chars for integers only. strtod takes a few
    // forms more (leading spaces, a plus sign, hexadecimal), which are refused first.
    if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())) ||
        text.find_first_of("xX") != std::string_view::npos)
        return false;
    // strtod reads up to a terminating zero, which a view does not promise: for "10,20" the
    // safe-area option passes a view of "10" whose next character is the comma. The copy ends
    // where the view ends.
    const std::string copy(text);
    char* end = nullptr;
    // strtod sets errno when a number is out of range but does not clear it on success, so an old
    // ERANGE would make a good number look bad.
    errno = 0;
    value = std::strtod(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size() || !std::isfinite(value)) return false;
#endif
    out = value;
    return true;
}

std::string Usage() {
    return R"(usage: starvolley [options]
  --mode normal|endless start a game in that mode, skipping the main menu
  --episode N           episode number (with --mode normal)
  --level N             level number (with --mode normal)
  --lang CODE           language (en, es, fr, de, it, pt) instead of the system's
  --data-dir DIR        folder of the save file and preferences
  --resources DIR       folder of the game's resources
  --read-only           read the save file and preferences, never write them
  --verbose             also log informational lines (scene loads, saves, spawns)
  --version             print the version
  --help                this text
  --help-all            every option, with those of the bot, the calibration and the tests
)";
}

std::string UsageAll() {
    // The raw string begins with a line break, which leaves an empty line between the player's
    // options and these.
    return Usage() + R"(
bot, calibration and tests:
  --headless            no window and no sound device
  --seed N              seed the random source
  --debug               development keys and debug mode
  --autoplay            the built-in bot plays
  --bot-no-powerups     the bot never presses a power-up (calibration)
  --bot-skill S         the bot's aim: strong (default), casual or random
  --levels N            stop after N completed levels (Normal: or at the episode's end)
  --endless-level N     Endless: first play the N-th level of statesLevels (level calibration)
  --endless-stage N     Endless: start the run at stage N, at that stage's strength (calibration)
  --max-sim-seconds S   stop a run after S seconds of game time (headless default: 10800)
  --script FILE|-       run test driver commands from FILE or stdin
  --screenshot FILE.png render and save a PNG (software renderer, no display needed)
  --frames N            frames to run before the screenshot (default 30)
  --window-size WxH     the window's size (default 540x960), as a phone's screen in CSS pixels
  --safe-area T,R,B,L   the window's safe-area insets (a phone's notch and home bar)
  --validate-levels     check every level file, report broken records
)";
}

bool PrintsResultLine(const Options& o, bool windowed) {
    return !windowed || o.autoplay || !o.script.empty();
}

std::string VersionText() {
    return std::string("starvolley ") + STARVOLLEY_VERSION;
}

// On an error the returned options are only partly filled, so callers must look at `error` first.
// The walk starts at 1 because argv[0] is the program's name. When an option is repeated, its last
// value stands.
ParseResult ParseCommandLine(int argc, const char* const* argv) {
    ParseResult r;
    Options& o = r.options;
    // Episode and level both default to 1, so their values cannot tell "--level 1" from no option
    // at all; this flag can.
    bool levelGiven = false;  // --episode or --level
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like: in "--data-dir --debug" the folder is
        // "--debug". Advancing `i` here keeps the loop from reading the value as an option.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                r.error = "option " + std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // `min` is the smallest value accepted, so "--level 0" fails against 1. Its type should
        // match that of `out`, which is why the seed passes a uint64_t zero: the comparison then
        // stays unsigned.
        auto number = [&](auto& out, auto min) {
            std::string_view v;
            if (!value(v)) return false;
            if (!ParseNumber(v, out) || out < min) {
                r.error = "option " + std::string(arg) + ": bad value '" + std::string(v) + "'";
                return false;
            }
            return true;
        };
        auto text = [&](std::string& out) {
            std::string_view v;
            if (!value(v)) return false;
            out = std::string(v);
            return true;
        };
        bool ok = true;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--debug") {
            o.debug = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--bot-no-powerups") {
            o.botPowerUps = false;
        } else if (arg == "--validate-levels") {
            o.validateLevels = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--help-all") {
            o.helpAll = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--bot-skill") {
            ok = text(o.botSkill);
            if (ok && !BotSkillFromName(o.botSkill)) {
                r.error = "option --bot-skill: bad value '" + o.botSkill + "' (strong, casual or random)";
                ok = false;
            }
        } else if (arg == "--read-only") {
            o.readOnly = true;
        } else if (arg == "--seed") {
            // Parsed into a plain integer first, since the option's field is an optional. It stays
            // empty when no seed is given, and the run then takes one from the clock.
            uint64_t s = 0;
            ok = number(s, uint64_t{0});
            if (ok) o.seed = s;
        } else if (arg == "--data-dir") {
            ok = text(o.dataDir);
        } else if (arg == "--resources") {
            ok = text(o.resources);
        } else if (arg == "--lang") {
            ok = text(o.lang);
            const eng::SystemLanguage lang = eng::Application::LanguageFromCode(o.lang);
            // `ok` is tested first so that a missing value keeps its own error text instead of
            // being reported as an unknown language.
            if (ok && (lang == eng::SystemLanguage::Unknown || lang == eng::SystemLanguage::Other)) {
                r.error = "option --lang: unknown language '" + o.lang + "' (en, es, fr, de, it, pt)";
                ok = false;
            }
        } else if (arg == "--mode") {
            ok = text(o.mode);
            // An explicit empty mode is refused too; only leaving the option out gives the empty
            // string that stands for the main menu.
            if (ok && o.mode != "normal" && o.mode != "endless") {
                r.error = "option --mode: bad value '" + o.mode + "' (normal or endless)";
                ok = false;
            }
        } else if (arg == "--episode") {
            ok = number(o.episode, 1);
            levelGiven = true;
        } else if (arg == "--level") {
            ok = number(o.level, 1);
            levelGiven = true;
        } else if (arg == "--levels") {
            ok = number(o.levels, 1);
        } else if (arg == "--endless-level") {
            ok = number(o.endlessLevel, 1);
        } else if (arg == "--endless-stage") {
            ok = number(o.endlessStage, 1);
        } else if (arg == "--max-sim-seconds") {
            std::string_view v;
            ok = value(v);
            if (ok) {
                // Zero is refused although the field uses it for the default limit: that limit is
                // had by leaving the option out.
                ok = ParseFiniteNumber(v, o.maxSimSeconds) && o.maxSimSeconds > 0;
                if (!ok) r.error = "option --max-sim-seconds: bad value '" + std::string(v) + "'";
            }
        } else if (arg == "--script") {
            ok = text(o.script);
        } else if (arg == "--screenshot") {
            ok = text(o.screenshot);
        } else if (arg == "--frames") {
            ok = number(o.frames, 1);
        } else if (arg == "--window-size") {
            std::string_view v;
            ok = value(v);
            const size_t x = v.find('x');
            // For "540x960" x is 3, so the parts are "540" and "960". The npos test has to come
            // before the second part: npos + 1 wraps to 0 and would read the whole text as the
            // height. A second x, as in "540x960x2", stays in the height and fails there. Both
            // limits are inclusive.
            ok = ok && x != std::string_view::npos && ParseNumber(v.substr(0, x), o.windowWidth) &&
                 ParseNumber(v.substr(x + 1), o.windowHeight) && o.windowWidth >= kMinWindowSide &&
                 o.windowHeight >= kMinWindowSide && o.windowWidth <= kMaxWindowSide &&
                 o.windowHeight <= kMaxWindowSide;
            if (!ok) r.error = "option --window-size: bad value '" + std::string(v) + "' (WIDTHxHEIGHT)";
        } else if (arg == "--safe-area") {
            std::string_view v;
            ok = value(v);
            std::string_view rest = v;
            for (int k = 0; ok && k < 4; ++k) {
                // The first three numbers end at a comma and the fourth takes all that is left.
                // "47,0,34,0" gives 47 and leaves "0,34,0", and so on. With three numbers the
                // third finds no comma and fails; with five the fourth is handed "0,5", which is
                // no number.
                const size_t comma = k < 3 ? rest.find(',') : rest.size();
                ok = comma != std::string_view::npos &&
                     ParseFiniteNumber(rest.substr(0, comma), o.safeArea[k]) && o.safeArea[k] >= 0;
                if (ok) rest = k < 3 ? rest.substr(comma + 1) : std::string_view{};
            }
            if (!ok)
                r.error = "option --safe-area: bad value '" + std::string(v) + "' (TOP,RIGHT,BOTTOM,LEFT)";
        } else {
            r.error = "unknown option '" + std::string(arg) + "'";
            ok = false;
        }
        if (!ok) {
            // Callers know a failure only by a non-empty text, so a branch that fails without one
            // must still get some.
            if (r.error.empty()) r.error = "bad command line";
            return r;
        }
    }
    // These checks read the defaults as "not given": 0 for the level, 1 for the stage, so
    // "--endless-stage 1" passes in any mode. Each check overwrites the text before it, so when
    // several rules are broken the last one is reported.
    if (o.endlessLevel > 0 && o.mode != "endless") r.error = "option --endless-level needs --mode endless";
    if (o.endlessStage > 1 && o.mode != "endless") r.error = "option --endless-stage needs --mode endless";
    if (levelGiven && o.mode != "normal") r.error = "options --episode and --level need --mode normal";
    return r;
}

}  // namespace sv
