#pragma once
// The test driver: one command a line, run across frames through the same input path as a player.
//   press NAME | tap X Y | drag X1 Y1 X2 Y2 [S] | pointer down|move|up X Y | key NAME[+NAME...] [S]
//   | pad button NAME | pad stick X Y
//   wait S (game seconds) | wait-real S (real seconds, also while paused) | wait-until-ready | pause | resume
//   | quit | dump WHAT
// Positions are world units. A name with spaces goes in double quotes (press "block_[Canis Minor]").
// `dump` prints one JSON object per line on stdout.
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace eng {
class World;
}

namespace sv {

class TestDriver {
  public:
    /// Reads every command first; a malformed line (or one longer than any command) is reported
    /// with its number.
    bool Load(std::istream& in, std::string& error);
    /// Adds one more command after those still to run (the browser page's driver); false with the
    /// reason when the line is malformed.
    bool Feed(const std::string& line, std::string& error);
    /// Where the dumps' lines go instead of stdout.
    void SetOutput(std::function<void(const std::string&)> fn) { output_ = std::move(fn); }
    /// The whole text of a script file, or of stdin for "-"; false with `error` for a folder, a read
    /// error or a text far longer than any script.
    static bool ReadScript(const std::string& source, std::string& text, std::string& error);

    using DumpFn = std::function<nlohmann::json()>;
    void RegisterDump(const std::string& what, DumpFn fn) { dumps_[what] = std::move(fn); }
    /// Presses the named button or switch; false when none takes the press.
    void SetPressHandler(std::function<bool(const std::string&)> fn) { press_ = std::move(fn); }
    /// Whether the player may shoot now.
    void SetReadyProbe(std::function<bool()> fn) { ready_ = std::move(fn); }
    /// World position to screen pixels.
    void SetWorldToScreen(std::function<eng::Vec2(eng::Vec2)> fn) { worldToScreen_ = std::move(fn); }

    /// Runs commands until one needs frames to pass. Call before every frame.
    void BeforeFrame(eng::World& world);
    bool quitRequested() const { return quit_; }
    bool finished() const { return next_ >= commands_.size() && !busy(); }
    /// Every command name the driver knows, for the usage of malformed lines.
    static const std::vector<std::string>& CommandNames();

  private:
    struct Command {
        int line;
        std::string name;
        std::vector<std::string> args;
        std::vector<double> numbers;
    };
    bool busy() const { return waitLeft_ > 0 || waitingReady_ || dragFramesLeft_ > 0 || keyHeld_; }
    bool Parse(const std::string& text, int lineNo, std::string& error);  // appends the command
    bool Step(eng::World& world);  // false: the command needs more frames
    void Dump(const std::string& what) const;
    eng::Vec2 ToScreen(eng::Vec2 world) const;

    std::vector<Command> commands_;
    size_t next_ = 0;
    bool quit_ = false;
    double waitLeft_ = 0;
    bool waitReal_ = false;  // the wait counts unscaled seconds
    bool waitingReady_ = false;
    double readyWaited_ = 0;
    int dragFramesLeft_ = 0, dragFramesTotal_ = 0;
    eng::Vec2 dragFrom_, dragTo_;
    bool keyHeld_ = false;
    double keyHoldLeft_ = 0;  // real seconds the keys stay down after their first frame
    std::vector<eng::KeyCode> heldKeys_;
    std::optional<eng::PadButton> heldPad_;
    std::map<std::string, DumpFn> dumps_;
    std::function<bool(const std::string&)> press_;
    std::function<bool()> ready_;
    std::function<eng::Vec2(eng::Vec2)> worldToScreen_;
    std::function<void(const std::string&)> output_;
    int linesRead_ = 0;
};

}  // namespace sv
