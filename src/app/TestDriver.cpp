/*
 * Turns script text into queued commands and plays them into the engine's input, one frame at a
 * time. ReadScript fetches the text, Load and Feed hand it line by line to Parse, and Parse checks
 * names, argument counts and numbers so that Step can index them without checking again.
 * BeforeFrame first finishes whatever the last command left running (a held key, a wait, a drag, a
 * wait for readiness) and only then calls Step, until a command needs a frame of its own or asks
 * to quit. Scenes take part through callbacks for presses, readiness, coordinates, dumps and
 * output, several of which may be unset.
 */
#include "app/TestDriver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>

#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace sv {
namespace {

// One row of the command table: Parse refuses a line whose argument count lies outside minArgs to
// maxArgs, both included.
struct Spec {
    const char* name;
    size_t minArgs, maxArgs;
    bool numeric;  // every argument a number
};

// "pointer", "key" and "pad" mix words with numbers, so they are not marked numeric and Parse
// checks them by hand. A new command needs a row here and a branch in Step. The optional fifth
// argument of "drag" is its length in seconds.
const Spec kSpecs[] = {
    {"press", 1, 1, false},    {"tap", 2, 2, true},
    {"drag", 4, 5, true},      {"pointer", 3, 3, false},
    {"key", 1, 2, false},      {"wait", 1, 1, true},
    {"wait-real", 1, 1, true}, {"wait-until-ready", 0, 0, false},
    {"pause", 0, 0, false},    {"resume", 0, 0, false},
    {"quit", 0, 0, false},     {"dump", 1, 1, false},
    {"pad", 2, 3, false},
};

// The match is exact and case-sensitive; the pointer leads into the static table, so it stays
// valid, and is null for an unknown name.
const Spec* FindSpec(const std::string& name) {
    for (const Spec& s : kSpecs)
        if (name == s.name) return &s;
    return nullptr;
}

/// The words of a line up to a `#`; a word in double quotes may hold spaces and `#`. False when a
/// quote is left open.
bool SplitWords(const std::string& line, std::vector<std::string>& words) {
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        } else if (line[i] == '#') {
            break;
        } else if (line[i] == '"') {
            // A quote opens a word only at the word's start: press "Next #2" # go gives the two
            // words press and Next #2, while a quote in the middle of a bare word is kept as a
            // plain character. An empty pair of quotes gives an empty word.
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return false;
            words.push_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            size_t end = i;
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])) &&
                   line[end] != '#')
                ++end;
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

struct KeyName {
    const char* name;
    eng::KeyCode key;
};
// Serves both KeysFromChord and the list of names in Parse's error text, so a key added here is
// accepted and listed at once.
const KeyName kKeys[] = {
    {"escape", eng::KeyCode::Escape}, {"space", eng::KeyCode::Space}, {"enter", eng::KeyCode::Return},
    {"left", eng::KeyCode::Left},     {"right", eng::KeyCode::Right}, {"up", eng::KeyCode::Up},
    {"down", eng::KeyCode::Down},     {"shift", eng::KeyCode::Shift}, {"tab", eng::KeyCode::Tab},
    {"a", eng::KeyCode::A},           {"d", eng::KeyCode::D},         {"r", eng::KeyCode::R},
    {"1", eng::KeyCode::Alpha1},      {"2", eng::KeyCode::Alpha2},    {"3", eng::KeyCode::Alpha3},
    {"4", eng::KeyCode::Alpha4},
};

struct PadName {
    const char* name;
    eng::PadButton button;
};
const PadName kPadButtons[] = {
    {"a", eng::PadButton::A},           {"b", eng::PadButton::B},
    {"x", eng::PadButton::X},           {"y", eng::PadButton::Y},
    {"start", eng::PadButton::Start},   {"back", eng::PadButton::Back},
    {"up", eng::PadButton::DPadUp},     {"down", eng::PadButton::DPadDown},
    {"left", eng::PadButton::DPadLeft}, {"right", eng::PadButton::DPadRight},
};

/// The keys of `shift+left` style chords; false when a name is unknown.
bool KeysFromChord(const std::string& chord, std::vector<eng::KeyCode>& keys) {
    size_t from = 0;
    // The bound includes the size itself so that a trailing plus is caught: for "shift+" the
    // second pass looks up an empty name and fails. An empty chord fails the same way.
    while (from <= chord.size()) {
        const size_t plus = chord.find('+', from);
        const std::string name =
            chord.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        const auto it = std::find_if(std::begin(kKeys), std::end(kKeys),
                                     [&](const KeyName& k) { return name == k.name; });
        if (it == std::end(kKeys)) return false;
        // Keys are appended and never cleared here, also when a later name fails, so the caller
        // must pass an empty list.
        keys.push_back(it->key);
        if (plus == std::string::npos) break;
        from = plus + 1;
    }
    return true;
}

std::string KeyNames() {
    std::string names;
    for (const KeyName& k : kKeys) names += std::string(names.empty() ? "" : ", ") + k.name;
    return names;
}

// Real seconds before wait-until-ready gives up: it counts on while the game is paused.
constexpr double kReadyTimeout = 300;
// No command is longer; a longer line (a script read from a device that never ends a line) is
// refused before it fills the memory.
constexpr size_t kMaxLineLength = 4096;
// 16 << 20 is 16777216 bytes; ReadScript checks it after each chunk, so the text may pass it by
// less than one chunk before the read stops.
constexpr size_t kMaxScriptBytes = 16 << 20;

/// Reads one line of at most kMaxLineLength characters; false at the end of the text, or with
/// `tooLong` set when the line goes on beyond that.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    // Reads from the stream buffer directly, which leaves the stream's state untouched; that is
    // why the end of the text has to be marked on the stream by hand below.
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) return false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without a newline still counts as a line; the call after it finds
            // nothing and returns false.
            return !line.empty();
        }
        if (c == '\n') return true;
        // Checked after the newline test, so a line of exactly 4096 characters passes and the next
        // character sets tooLong.
        if (line.size() >= kMaxLineLength) {
            tooLong = true;
            return false;
        }
        line.push_back(static_cast<char>(c));
    }
}
// Used when "drag" has four arguments; at 60 frames a second it makes 18 frames.
constexpr double kDefaultDragSeconds = 0.3;

}  // namespace

// "-" reads standard input, which is left open on every path because this function did not open
// it. The text is only gathered here; its commands are checked when it is loaded.
bool TestDriver::ReadScript(const std::string& source, std::string& text, std::string& error) {
    const int fd = source == "-" ? STDIN_FILENO : ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    auto fail = [&](const std::string& why) {
        error = "cannot read script '" + source + "': " + why;
        if (fd >= 0 && fd != STDIN_FILENO) ::close(fd);
        return false;
    };
    if (fd < 0) return fail(std::strerror(errno));
    struct stat info {};
    // Opening a folder for reading succeeds, so it has to be recognised here to get a clear
    // message instead of a failed read.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) return fail("it is a folder");
    text.clear();
    char chunk[65536];
    size_t lineStart = 0, lines = 1;
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A signal may interrupt a read before any byte arrives; that is no error and the read is
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::strerror(errno));
        if (n == 0) break;
        text.append(chunk, static_cast<size_t>(n));
        // A device that never ends a line, or never ends, is no script: stopped before it fills the
        // memory.
        for (size_t i = text.size() - static_cast<size_t>(n); i < text.size(); ++i) {
            if (text[i] != '\n') continue;
            lineStart = i + 1;
            ++lines;
        }
        // Only the unfinished last line is measured. With a newline at index 9, lineStart is 10
        // and the count begins there. A line that is too long but ends within the chunk passes
        // here and is refused by ReadLine during Load.
        if (text.size() - lineStart > kMaxLineLength)
            return fail("line " + std::to_string(lines) + " is longer than " +
                        std::to_string(kMaxLineLength) + " characters");
        if (text.size() > kMaxScriptBytes)
            return fail("more than " + std::to_string(kMaxScriptBytes) + " bytes");
    }
    if (fd != STDIN_FILENO) ::close(fd);
    return true;
}

const std::vector<std::string>& TestDriver::CommandNames() {
    // Built once, on the first call, from the same table Parse uses, so the list cannot differ
    // from what is accepted.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Spec& s : kSpecs) n.emplace_back(s.name);
        return n;
    }();
    return names;
}

// Stops at the first bad line, but the commands of the lines before it stay queued. Line numbers
// run on from earlier Load and Feed calls because linesRead_ is never reset here.
bool TestDriver::Load(std::istream& in, std::string& error) {
    std::string text;
    bool tooLong = false;
    for (;;) {
        const bool read = ReadLine(in, text, tooLong);
        ++linesRead_;
        if (tooLong) {
            error = "script line " + std::to_string(linesRead_) + ": longer than " +
                    std::to_string(kMaxLineLength) + " characters";
            return false;
        }
        if (!read) break;
        if (!Parse(text, linesRead_, error)) return false;
    }
    --linesRead_;  // the read that found the end
    // A text that could not be read to its end is no script.
    if (in.bad()) {
        error = "the script cannot be read";
        return false;
    }
    return true;
}

// Adds one line to the queue while the driver may already be running. A refused line still counts,
// so later error messages keep the right number.
bool TestDriver::Feed(const std::string& line, std::string& error) {
    ++linesRead_;
    if (line.size() > kMaxLineLength || line.find('\n') != std::string::npos) {
        error = "script line " + std::to_string(linesRead_) + ": one line of at most " +
                std::to_string(kMaxLineLength) + " characters";
        return false;
    }
    return Parse(line, linesRead_, error);
}

bool TestDriver::Parse(const std::string& text, int lineNo, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = "script line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    std::vector<std::string> words;
    if (!SplitWords(text, words)) return fail("a quoted name is not closed");
    // Blank lines and lines holding only a comment are valid and queue nothing.
    if (words.empty()) return true;
    Command c{lineNo, words.front(), {words.begin() + 1, words.end()}, {}};
    const Spec* spec = FindSpec(c.name);
    if (!spec) return fail("unknown command '" + c.name + "'");
    if (c.args.size() < spec->minArgs || c.args.size() > spec->maxArgs)
        return fail("wrong number of arguments for '" + c.name + "'");
    // The first argument of "pointer" is its phase, so numbers start at the second one: after
    // "pointer down 3 4", numbers holds 3 and 4.
    size_t firstNumber = c.name == "pointer" ? 1 : 0;
    if (spec->numeric || c.name == "pointer") {
        for (size_t i = firstNumber; i < c.args.size(); ++i) {
            double v = 0;
            if (!ParseFiniteNumber(c.args[i], v)) return fail("'" + c.args[i] + "' is not a number");
            c.numbers.push_back(v);
        }
    }
    if (c.name == "pointer" && c.args[0] != "down" && c.args[0] != "move" && c.args[0] != "up")
        return fail("pointer takes down, move or up");
    if (c.name == "key") {
        std::vector<eng::KeyCode> keys;
        if (!KeysFromChord(c.args[0], keys))
            return fail("key takes a key name or names joined by + (" + KeyNames() + ")");
        // emplace_back adds a zero and returns a reference to it, which ParseFiniteNumber fills;
        // the right side of the || then reads the parsed value. Without a second argument numbers
        // stays empty, and Step takes that as a hold of 0.
        if (c.args.size() > 1 &&
            (!ParseFiniteNumber(c.args[1], c.numbers.emplace_back()) || c.numbers[0] < 0))
            return fail("key takes a positive number of seconds to hold the keys");
    }
    if (c.name == "pad") {
        const bool button = c.args[0] == "button" && c.args.size() == 2 &&
                            std::any_of(std::begin(kPadButtons), std::end(kPadButtons),
                                        [&](const PadName& p) { return c.args[1] == p.name; });
        // "pad stick 0.5 -1" leaves 0.5 and -1 in numbers; the loop ends at the first argument
        // that is not a number, and stick is then false.
        bool stick = c.args[0] == "stick" && c.args.size() == 3;
        for (size_t i = 1; stick && i < 3; ++i)
            stick = ParseFiniteNumber(c.args[i], c.numbers.emplace_back());
        if (!button && !stick)
            return fail("pad takes button a|b|x|y|start|back|up|down|left|right, or stick X Y");
    }
    if ((c.name == "wait" || c.name == "wait-real") && c.numbers[0] < 0)
        return fail(c.name + " takes a positive number of seconds");
    // Reached only once every check has passed, so a refused line leaves nothing in the queue.
    commands_.push_back(std::move(c));
    return true;
}

// Without a mapping the script's coordinates go to the input unchanged.
eng::Vec2 TestDriver::ToScreen(eng::Vec2 world) const {
    return worldToScreen_ ? worldToScreen_(world) : world;
}

void TestDriver::Dump(const std::string& what) const {
    auto it = dumps_.find(what);
    nlohmann::json j;
    if (it == dumps_.end()) {
        // An unknown name still produces a line of JSON, so whoever reads the output gets an
        // answer to each dump.
        j = {{"dump", what}, {"error", "nothing to dump under this name here"}};
    } else {
        j = it->second();
        // Labels an object with the name asked for unless it carries its own "dump" entry; other
        // JSON values go out unlabelled.
        if (j.is_object() && !j.contains("dump")) j["dump"] = what;
    }
    std::string line = j.dump();
    if (output_) {
        output_(line);
        return;
    }
    // The flush lets a program reading through a pipe see the line at once. A set output_ gets the
    // line without the newline.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Call once per frame. The blocks below run in a fixed order, and each returns while its own work
// is unfinished, so commands never overlap: a tap after "key left 2" waits until the key is
// released.
void TestDriver::BeforeFrame(eng::World& world) {
    const eng::Clock& clock = world.clock();
    // The first scene wires its buttons when it starts, in the first frame: commands wait for it.
    if (clock.frameCount == 0) return;
    // Release the keys and the pad button once they have been held for their time (one frame when
    // no time was given).
    if (keyHeld_) {
        keyHoldLeft_ -= clock.unscaledDeltaTime;
        // The small tolerance absorbs rounding: 0.5 seconds less thirty frames of 1/60 may leave a
        // tiny rest, which would otherwise hold the key for another frame.
        if (keyHoldLeft_ > 1e-6) return;
        for (eng::KeyCode k : heldKeys_) eng::Input::ReleaseKey(k);
        if (heldPad_) eng::Input::ReleasePadButton(*heldPad_);
        heldKeys_.clear();
        heldPad_.reset();
        keyHeld_ = false;
    }
    if (waitLeft_ > 0) {
        // Game seconds stand still while the game is paused (or at time scale 0); a game wait then
        // counts real seconds, so that no script waits for ever.
        const bool gameStands = clock.paused || clock.timeScale <= 0;
        // The || binds tighter than the ?:, so either condition selects real time. The choice is
        // made anew each frame: a game wait that meets a pause halfway goes on in real seconds
        // from there.
        waitLeft_ -= waitReal_ || gameStands ? clock.unscaledDeltaTime : clock.deltaTime;
        if (waitLeft_ > 1e-6) return;
        waitLeft_ = 0;
    }
    if (dragFramesLeft_ > 0) {
        --dragFramesLeft_;
        // For 18 frames, the first call after the press has 17 left and gives t = 1 - 17/18, about
        // 0.06; the last has 0 left and gives exactly 1, so the release lands on the end point.
        float t = 1.0f - static_cast<float>(dragFramesLeft_) / static_cast<float>(dragFramesTotal_);
        eng::Vec2 p = eng::Vec2::Lerp(dragFrom_, dragTo_, t);
        eng::Input::Pointer(dragFramesLeft_ == 0 ? eng::PointerPhase::Up : eng::PointerPhase::Move,
                            ToScreen(p));
        if (dragFramesLeft_ > 0) return;
        return;  // the release needs its frame before the next command
    }
    if (waitingReady_) {
        readyWaited_ += clock.unscaledDeltaTime;
        // Once the limit is reached the script goes on with a warning instead of stopping there.
        if (ready_ && !ready_() && readyWaited_ < kReadyTimeout) return;
        if (readyWaited_ >= kReadyTimeout) eng::LogWarning("wait-until-ready: the game never became ready");
        waitingReady_ = false;
    }
    while (next_ < commands_.size() && !quit_) {
        // Step returns true when the next command may run in this same frame, false when the frame
        // has to pass first.
        if (!Step(world)) return;
    }
}

bool TestDriver::Step(eng::World& world) {
    // next_ moves on before the command runs, so each command is played once, even one that fails
    // with a warning.
    const Command& c = commands_[next_++];
    if (c.name == "quit") {
        quit_ = true;
        return false;
    }
    if (c.name == "wait" || c.name == "wait-real") {
        waitLeft_ = c.numbers[0];
        waitReal_ = c.name == "wait-real";
        if (!waitReal_ && world.clock().paused)
            eng::LogWarning("wait: the game is paused and game time stands still; counting real seconds");
        // A wait of 0 lets the next command run in this frame; a longer one starts counting down
        // in the next call of BeforeFrame.
        return waitLeft_ <= 0;
    }
    if (c.name == "wait-until-ready") {
        if (!ready_) {
            eng::LogWarning("wait-until-ready: nothing here can say when the player may shoot");
            return true;
        }
        // Asked at once, so a game that is already ready costs no frame.
        waitingReady_ = !ready_();
        readyWaited_ = 0;
        return !waitingReady_;
    }
    if (c.name == "dump") {
        Dump(c.args[0]);
        return true;
    }
    if (c.name == "key") {
        heldKeys_.clear();
        // The result can be ignored because Parse accepted the same chord; the list is cleared
        // first because the function appends.
        KeysFromChord(c.args[0], heldKeys_);
        for (eng::KeyCode k : heldKeys_) eng::Input::PressKey(k);
        keyHoldLeft_ = c.numbers.empty() ? 0 : c.numbers[0];
        keyHeld_ = true;
        return false;
    }
    if (c.name == "pad") {
        if (c.args[0] == "stick") {
            eng::Input::SetPadStick({static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])});
            return false;  // the stick stays where it was put; the game sees it from this frame
        }
        for (const PadName& p : kPadButtons)
            if (c.args[1] == p.name) heldPad_ = p.button;
        if (heldPad_) eng::Input::PressPadButton(*heldPad_);
        // Pad buttons share the key hold: with 0 seconds left, the next call of BeforeFrame
        // releases the button, so a press lasts one frame.
        keyHoldLeft_ = 0;
        keyHeld_ = true;
        return false;
    }
    if (c.name == "pause" || c.name == "resume") {
        world.SendApplicationPause(c.name == "pause");
        return true;
    }
    if (c.name == "press") {
        if (!press_ || !press_(c.args[0]))
            eng::LogWarning("press: no button or switch named " + c.args[0] + " takes a press now");
        return false;  // the click takes its frame
    }
    if (c.name == "tap") {
        eng::Vec2 p = ToScreen({static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])});
        // Both phases are sent in the same frame and at the same point, so a tap has no movement
        // in between.
        eng::Input::Pointer(eng::PointerPhase::Down, p);
        eng::Input::Pointer(eng::PointerPhase::Up, p);
        return false;
    }
    if (c.name == "pointer") {
        eng::Vec2 p = ToScreen({static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])});
        auto phase = c.args[0] == "down" ? eng::PointerPhase::Down
                     : c.args[0] == "up" ? eng::PointerPhase::Up
                                         : eng::PointerPhase::Move;
        eng::Input::Pointer(phase, p);
        return false;
    }
    if (c.name == "drag") {
        dragFrom_ = {static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])};
        dragTo_ = {static_cast<float>(c.numbers[2]), static_cast<float>(c.numbers[3])};
        double seconds = c.numbers.size() > 4 ? c.numbers[4] : kDefaultDragSeconds;
        // Length is counted in frames at 60 a second, not in measured time: 0.3 gives 18.5, cut to
        // 18. At least two frames are kept, so even a drag of 0 seconds has one move before its
        // release.
        dragFramesTotal_ = std::max(2, static_cast<int>(seconds * 60.0 + 0.5));
        dragFramesLeft_ = dragFramesTotal_;
        // Only the press happens here; BeforeFrame sends the moves and the release. The end points
        // stay in script coordinates and are mapped each frame, so the drag follows a mapping that
        // changes meanwhile.
        eng::Input::Pointer(eng::PointerPhase::Down, ToScreen(dragFrom_));
        return false;
    }
    // Every name in kSpecs is handled above; a command added to the table without a branch would
    // end here and be passed over silently.
    return true;
}

}  // namespace sv
