#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Math.h"

namespace plat {
class Runtime;
}

// One step of a drive file.
struct DriveStep {
    enum class Kind { Wait, Frames, Click, Drag, Type, Key, Expect, Open, Dump, Shot, Quit, WaitFor, WaitGone, WaitText, Settle, Call, Hero, Press, Release };
    Kind kind = Kind::Quit;
    int line = 0;
    std::string source; // the file the step is written in: the drive file or a prologue it uses
    std::string usedAt; // for a prologue's step, the uses that brought it in ("a.drive:2"), innermost first
    std::string path;   // object path (click, drag, type, expect) or file (dump, shot)
    std::string text;   // type/expect/waittext text, key name
    double seconds = 0; // wait; the time-out of waitfor, waitgone, waittext and settle
    int frames = 0;
    int panelId = 0;    // open
    int heroIndex = 0;  // hero
    plat::Vec2 delta{}; // drag, UI units
};

// A drive file: plain text, one step a line, run against the client's runtime as a player
// would (pointer input at objects' places, then frames). Blank lines and lines starting with
// '#' are skipped. Steps:
//   wait S | frames N | click PATH | drag PATH DX DY | type PATH TEXT | key back|NAME |
//   expect PATH TEXT | open ID | dump FILE | shot FILE.png | quit |
//   waitfor PATH [S] | waitgone PATH [S] | waittext PATH S TEXT | settle [S] | hero INDEX
// `open` opens a panel by its id through the scene's panel manager, then runs one frame.
// `call NAME [ARGS]` runs an action the host registered under NAME (Calls()) with the rest of
// the line, then one frame; an unknown name or an action that answers false fails the step.
// `hero` opens the hero screen on the owned hero with that index, paging through the campaign's
// line-up as the main screen's hero tab does, then runs one frame.
// `waitfor` runs frames until an active object is at PATH, `waitgone` until none is, `waittext`
// until the label at PATH shows TEXT (`expect` and `waittext` read a sprite's name on an object
// without a label); each runs at least one frame, so what it waited for has been
// laid out and drawn before the next step. `settle` runs frames until no tween of a single play
// (a panel opening, a row sliding in, a tip rising) plays or waits on its delay, so a shot or a
// tap finds the screen at rest; what loops (a glow, a bobbing arrow) or plays longer than
// kSettleLongest (a marquee crossing the top) never holds it. Their time-out (default kWaitSeconds) counts the client's
// clock, so game timers inside it still run out under --fast, and lasts at least as long in real
// time, since a server's reply takes real time however fast the frames run.
// PATH is a scene path from a root ("UIRoot/DemoConfirm/BtnOK"), one word; "\s" in it is a space
// (the rows of a scrolling list are named "0: Bar"). In TEXT, "\n" is a
// line break and "\\" a backslash.
// `use NAME` stands for the steps of the prologue NAME, read where the line is, so that the road
// many drives share (the sign-in, a popup of the login) is written once and its waits' time-outs
// with it. A file's prologues are common/NAME.drive beside it, and a prologue may use others. NAME
// is a plain word (letters, digits, '-' and '_'), never a path, and a prologue that comes back to
// itself through its uses is refused.
class DriveScript {
public:
    static constexpr double kWaitSeconds = 10;
    // The longest tween `settle` waits for: a screen's arrival, not a marquee's crossing.
    static constexpr float kSettleLongest = 3;

    // Where `use NAME` finds a prologue: true with its text and the name its errors give
    // (`source`); false when there is none, with `source` saying where it looked, if anywhere.
    using Prologues = std::function<bool(const std::string& name, std::string& text, std::string& source)>;
    // The prologues of a folder: NAME is FOLDER/NAME.drive.
    static Prologues PrologueFolder(const std::string& folder);

    // Host actions for `call`, by name: they get the rest of the line and say whether they did it.
    using Action = std::function<bool(const std::string& args)>;
    static std::map<std::string, Action>& Calls();

    // What the script runs against. `frame` runs one frame of the host (input, game, drawing);
    // `stopped` says the host is closing (window closed); `shot` saves the window as PNG (null
    // without a window).
    struct Host {
        plat::Runtime* runtime = nullptr;
        std::function<void()> frame;
        std::function<bool()> stopped;
        std::function<bool(const std::string& file)> shot;
    };

    // How a run ended. exitCode: 0 quit (or the host stopped), 1 a step could not be done,
    // 3 an expect did not match.
    struct Result {
        bool finished = false; // every step ran and none was quit: the host carries on
        int exitCode = 0;
    };

    // Parses the whole text first, prologues included, so a bad line stops everything before
    // any step runs. `source` names the file in errors: "<source>:<line>: <what>"; a prologue's
    // line adds the uses that brought it in: "<prologue>:<line> (used at <source>:<line>): <what>".
    // Without `prologues`, every `use` is an unknown name.
    static std::optional<DriveScript> Parse(std::string_view text, const std::string& source, std::string& error,
                                            const Prologues& prologues = {});
    // A drive file, its prologues from common/ beside it.
    static std::optional<DriveScript> Load(const std::string& file, std::string& error);
    // A non-negative decimal number of seconds.
    static bool ParseSeconds(std::string_view word, double& out);

    const std::vector<DriveStep>& steps() const { return steps_; }
    const std::string& source() const { return source_; }

    // Runs the steps in order; errors and mismatches are logged with the file and line.
    Result Run(Host& host) const;

private:
    bool RunStep(Host& host, const DriveStep& s, Result& r) const;
    std::string Where(const DriveStep& s) const;

    std::string source_;
    std::vector<DriveStep> steps_;
};
