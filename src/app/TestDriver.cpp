#include "app/TestDriver.h"

#include <cctype>
#include <cstdio>
#include <istream>

#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace sv {
namespace {

struct Spec {
    const char* name;
    size_t minArgs, maxArgs;
    bool numeric;  // every argument a number
};

const Spec kSpecs[] = {
    {"press", 1, 1, false},    {"tap", 2, 2, true},
    {"drag", 4, 5, true},      {"pointer", 3, 3, false},
    {"key", 1, 1, false},      {"wait", 1, 1, true},
    {"wait-real", 1, 1, true}, {"wait-until-ready", 0, 0, false},
    {"pause", 0, 0, false},    {"resume", 0, 0, false},
    {"quit", 0, 0, false},     {"dump", 1, 1, false},
};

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

eng::KeyCode KeyFromName(const std::string& name) {
    if (name == "escape") return eng::KeyCode::Escape;
    if (name == "space") return eng::KeyCode::Space;
    return eng::KeyCode::A;
}

constexpr double kReadyTimeout = 300;  // game seconds before wait-until-ready gives up
constexpr double kDefaultDragSeconds = 0.3;

}  // namespace

const std::vector<std::string>& TestDriver::CommandNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Spec& s : kSpecs) n.emplace_back(s.name);
        return n;
    }();
    return names;
}

bool TestDriver::Load(std::istream& in, std::string& error) {
    for (std::string text; std::getline(in, text);)
        if (!Parse(text, ++linesRead_, error)) return false;
    return true;
}

bool TestDriver::Feed(const std::string& line, std::string& error) {
    return Parse(line, ++linesRead_, error);
}

bool TestDriver::Parse(const std::string& text, int lineNo, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = "script line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    std::vector<std::string> words;
    if (!SplitWords(text, words)) return fail("a quoted name is not closed");
    if (words.empty()) return true;
    Command c{lineNo, words.front(), {words.begin() + 1, words.end()}, {}};
    const Spec* spec = FindSpec(c.name);
    if (!spec) return fail("unknown command '" + c.name + "'");
    if (c.args.size() < spec->minArgs || c.args.size() > spec->maxArgs)
        return fail("wrong number of arguments for '" + c.name + "'");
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
    if (c.name == "key" && c.args[0] != "escape" && c.args[0] != "space" && c.args[0] != "a")
        return fail("key takes escape, space or a");
    if ((c.name == "wait" || c.name == "wait-real") && c.numbers[0] < 0)
        return fail(c.name + " takes a positive number of seconds");
    commands_.push_back(std::move(c));
    return true;
}

eng::Vec2 TestDriver::ToScreen(eng::Vec2 world) const {
    return worldToScreen_ ? worldToScreen_(world) : world;
}

void TestDriver::Dump(const std::string& what) const {
    auto it = dumps_.find(what);
    nlohmann::json j;
    if (it == dumps_.end()) {
        j = {{"dump", what}, {"error", "nothing to dump under this name here"}};
    } else {
        j = it->second();
        if (j.is_object() && !j.contains("dump")) j["dump"] = what;
    }
    std::string line = j.dump();
    if (output_) {
        output_(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void TestDriver::BeforeFrame(eng::World& world) {
    const eng::Clock& clock = world.clock();
    // The first scene wires its buttons when it starts, in the first frame: commands wait for it.
    if (clock.frameCount == 0) return;
    // Release a key pressed for one frame.
    if (keyHeld_) {
        eng::Input::ReleaseKey(static_cast<eng::KeyCode>(heldKey_));
        keyHeld_ = false;
    }
    if (waitLeft_ > 0) {
        // Game seconds stand still while the game is paused (or at time scale 0); a game wait then
        // counts real seconds, so that no script waits for ever.
        const bool gameStands = clock.paused || clock.timeScale <= 0;
        waitLeft_ -= waitReal_ || gameStands ? clock.unscaledDeltaTime : clock.deltaTime;
        if (waitLeft_ > 1e-6) return;
        waitLeft_ = 0;
    }
    if (dragFramesLeft_ > 0) {
        --dragFramesLeft_;
        float t = 1.0f - static_cast<float>(dragFramesLeft_) / static_cast<float>(dragFramesTotal_);
        eng::Vec2 p = eng::Vec2::Lerp(dragFrom_, dragTo_, t);
        eng::Input::Pointer(dragFramesLeft_ == 0 ? eng::PointerPhase::Up : eng::PointerPhase::Move,
                            ToScreen(p));
        if (dragFramesLeft_ > 0) return;
        return;  // the release needs its frame before the next command
    }
    if (waitingReady_) {
        readyWaited_ += clock.deltaTime;
        if (ready_ && !ready_() && readyWaited_ < kReadyTimeout) return;
        if (readyWaited_ >= kReadyTimeout) eng::LogWarning("wait-until-ready: the game never became ready");
        waitingReady_ = false;
    }
    while (next_ < commands_.size() && !quit_) {
        if (!Step(world)) return;
    }
}

bool TestDriver::Step(eng::World& world) {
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
        return waitLeft_ <= 0;
    }
    if (c.name == "wait-until-ready") {
        if (!ready_) {
            eng::LogWarning("wait-until-ready: nothing here can say when the player may shoot");
            return true;
        }
        waitingReady_ = !ready_();
        readyWaited_ = 0;
        return !waitingReady_;
    }
    if (c.name == "dump") {
        Dump(c.args[0]);
        return true;
    }
    if (c.name == "key") {
        heldKey_ = static_cast<int>(KeyFromName(c.args[0]));
        eng::Input::PressKey(static_cast<eng::KeyCode>(heldKey_));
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
        dragFramesTotal_ = std::max(2, static_cast<int>(seconds * 60.0 + 0.5));
        dragFramesLeft_ = dragFramesTotal_;
        eng::Input::Pointer(eng::PointerPhase::Down, ToScreen(dragFrom_));
        return false;
    }
    return true;
}

}  // namespace sv
