/*
 * Reads a text of steps into a list and plays that list against a running host. Parse and Load
 * share StepReader, which cuts the text into lines, puts prologues in the place of their `use`
 * lines and hands the other lines to ParseStep; one malformed line fails the whole read, so no
 * step of a bad file runs. Run then takes the steps in order. RunStep acts on the runtime and
 * calls host.frame to let game time pass, and a false from it ends the run with the exit code it
 * left in the result.
 */
#include "app/DriveScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <sstream>

#include "platform/render/headless/HeadlessRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/text/ParseWhole.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UiDriver.h"
#include "core/DataPool.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "hero/screen/HeroPanel.h"
#include "ui/panels/UIManager.h"

namespace {

using Kind = DriveStep::Kind;

// The casts matter: std::isspace is undefined for negative values, which a plain char can hold in
// UTF-8 text. The result is a view into the caller's text, not a copy.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The first word of s (s moves past it and the blanks after it).
std::string_view NextWord(std::string_view& s) {
    size_t end = 0;
    while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end]))) ++end;
    std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    return word;
}

// An object path is one word; "\s" in it stands for a space (list rows are named "0: Bar").
std::string PathWord(std::string_view& s) {
    std::string path(NextWord(s));
    // The search goes on after the space just written: "0:\sBar" becomes "0: Bar". There is no way
    // to write a literal "\s" in a path.
    for (size_t at = path.find("\\s"); at != std::string::npos; at = path.find("\\s", at + 1)) path.replace(at, 2, " ");
    return path;
}

// The whole word must be a number, so "12px" fails, and so does "+5", since from_chars takes no
// plus sign.
bool ParseFloat(std::string_view w, float& out) {
    if (w.empty()) return false;
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && p == w.data() + w.size();
}

// Knows just "\n" and "\\"; any other backslash stays as written. Skipping the second character
// keeps a pair together: two backslashes followed by "n" give one backslash and an "n", not a line
// break.
std::string Unescape(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
            out.push_back(s[i + 1] == 'n' ? '\n' : '\\');
            ++i;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// Escapes the way Unescape reads, so a failure stays on one log line and its text can be copied
// into an `expect` step. Quote marks inside the text are left as they are.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\\') out += "\\\\";
        else out.push_back(c);
    }
    return out + "\"";
}

// Default stream formatting drops needless zeros: 10.0 reads "10" and 0.5 reads "0.5".
std::string FormatSeconds(double s) {
    std::ostringstream out;
    out << s;
    return out.str();
}

// What an object shows as text: its label's text, else its sprite's name.
std::string ShownBy(plat::GameObject* go) {
    if (!go) return {};
    // A label wins even when its text is empty; the sprite is asked only if there is no label.
    if (auto* label = go->GetComponent<plat::UILabel>()) return label->printedText();
    if (const auto* sprite = go->GetComponent<plat::UISprite>()) return sprite->spriteName();
    return {};
}

std::string Shown(plat::UiDriver& ui, const std::string& path) { return ShownBy(ui.Find(path)); }

// Every object at a path that shows. Siblings can share a name (tips of one message and of
// another rising together, or one waiting for room), and a wait is met by whichever of them shows.
std::vector<plat::GameObject*> ShownAt(const plat::Runtime& rt, std::string_view path) {
    // The first part of the path names a root and the rest is searched below it:
    // "UIRoot/Dialog/Title" looks for "Dialog/Title" under "UIRoot". With no slash the rest is
    // empty.
    std::vector<plat::GameObject*> all;
    const auto slash = path.find('/');
    if (plat::GameObject* root = rt.FindRoot(path.substr(0, slash)))
        root->FindAll(slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1), all);
    // Objects being destroyed are dropped with the inactive ones, so `waitgone` need not wait
    // until they are really removed.
    std::erase_if(all, [](const plat::GameObject* go) { return !go->activeInHierarchy() || go->IsDestroying(); });
    return all;
}

struct Verb {
    const char* word;
    Kind kind;
};
// The words a line can start with, apart from `use`, which StepReader handles before it looks
// here. A new kind needs an entry here, a case in ParseStep and one in RunStep.
constexpr Verb kVerbs[] = {{"wait", Kind::Wait},   {"frames", Kind::Frames}, {"click", Kind::Click},
                           {"drag", Kind::Drag},   {"type", Kind::Type},     {"key", Kind::Key},
                           {"expect", Kind::Expect}, {"open", Kind::Open}, {"dump", Kind::Dump},   {"shot", Kind::Shot},
                           {"quit", Kind::Quit},   {"waitfor", Kind::WaitFor}, {"waitgone", Kind::WaitGone},
                           {"waittext", Kind::WaitText}, {"settle", Kind::Settle}, {"call", Kind::Call},
                           {"hero", Kind::Hero},   {"press", Kind::Press},   {"release", Kind::Release}};

// Reads one step from the rest of its line; false with `why` when the line is malformed.
bool ParseStep(Kind kind, std::string_view rest, DriveStep& s, std::string& why) {
    s.kind = kind;
    switch (kind) {
    case Kind::Wait:
        // The comma form used throughout this switch sets the message first and then returns
        // false.
        if (!DriveScript::ParseSeconds(rest, s.seconds)) return why = "wait needs seconds (a number >= 0)", false;
        return true;
    case Kind::Frames:
        if (!plat::ParseWhole(rest, s.frames) || s.frames < 1) return why = "frames needs a whole number >= 1", false;
        return true;
    case Kind::Open:
        if (!plat::ParseWhole(rest, s.panelId) || s.panelId < 1) return why = "open needs a panel id (a whole number >= 1)", false;
        return true;
    case Kind::Hero:
        // Any whole number passes here; whether such a hero is owned is known only when the step
        // runs.
        if (!plat::ParseWhole(rest, s.heroIndex)) return why = "hero needs a hero index (a whole number)", false;
        return true;
    case Kind::Click:
    case Kind::Press:
        s.path = PathWord(rest);
        // Something left after the path usually means a space in an object name, which has to be
        // written as "\s".
        if (s.path.empty() || !rest.empty())
            return why = std::string(kind == Kind::Click ? "click" : "press") + " needs one object path", false;
        return true;
    case Kind::Release:
        if (!rest.empty()) return why = "release takes nothing", false;
        return true;
    case Kind::Drag: {
        s.path = PathWord(rest);
        // The two words are read in order, DX before DY. A missing one comes back empty, which
        // ParseFloat refuses.
        std::string_view dx = NextWord(rest), dy = NextWord(rest);
        if (s.path.empty() || !rest.empty() || !ParseFloat(dx, s.delta.x) || !ParseFloat(dy, s.delta.y))
            return why = "drag needs an object path and two numbers (DX DY)", false;
        return true;
    }
    case Kind::Type:
    case Kind::Expect:
        s.path = PathWord(rest);
        if (s.path.empty()) return why = std::string(kind == Kind::Type ? "type" : "expect") + " needs an object path", false;
        // An empty text is allowed: `expect` with a path alone checks that the object prints
        // nothing. The line was trimmed before, so blanks at the end of a text can't be asked for.
        s.text = Unescape(rest);
        return true;
    case Kind::Key:
        s.text = std::string(NextWord(rest));
        if (s.text.empty() || !rest.empty()) return why = "key needs one key name (back, s, return, ...)", false;
        // RunStep compares with "back" in lower case, so "Back" has to be folded here.
        std::transform(s.text.begin(), s.text.end(), s.text.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        return true;
    case Kind::Dump:
    case Kind::Shot:
        // The rest of the line is the file name, so it may contain spaces and needs no "\s".
        s.path = std::string(rest);
        if (s.path.empty()) return why = std::string(kind == Kind::Dump ? "dump" : "shot") + " needs a file name", false;
        if (kind == Kind::Shot && (s.path.size() < 4 || s.path.substr(s.path.size() - 4) != ".png"))
            return why = "shot needs a .png file name", false;
        return true;
    case Kind::Quit:
        if (!rest.empty()) return why = "quit takes nothing after it", false;
        return true;
    case Kind::Call:
        s.path = std::string(NextWord(rest));
        if (s.path.empty()) return why = "call needs an action name", false;
        // The argument goes to the action as written, without Unescape.
        s.text = std::string(rest);
        return true;
    case Kind::WaitFor:
    case Kind::WaitGone: {
        const char* name = kind == Kind::WaitFor ? "waitfor" : "waitgone";
        s.path = PathWord(rest);
        // The default goes in first and is replaced only when a number follows, since ParseSeconds
        // leaves its output alone on failure.
        s.seconds = DriveScript::kWaitSeconds;
        if (s.path.empty() || (!rest.empty() && !DriveScript::ParseSeconds(rest, s.seconds)))
            return why = std::string(name) + " needs an object path and, optionally, seconds", false;
        return true;
    }
    case Kind::Settle:
        s.seconds = DriveScript::kWaitSeconds;
        if (!rest.empty() && !DriveScript::ParseSeconds(rest, s.seconds)) return why = "settle takes nothing or seconds", false;
        return true;
    case Kind::WaitText:
        s.path = PathWord(rest);
        // NextWord takes the seconds off the line, which leaves the text: "waittext A/B 3 Well
        // done" waits up to 3 s for "Well done". Unlike `waitfor`, the seconds are required, as a
        // text could itself start with a number.
        if (s.path.empty() || !DriveScript::ParseSeconds(NextWord(rest), s.seconds))
            return why = "waittext needs an object path, seconds and the text", false;
        s.text = Unescape(rest);
        return true;
    }
    return false;
}

} // namespace

// One table for the whole process, created on first use, so code that runs during static
// initialization can already add actions to it.
std::map<std::string, DriveScript::Action>& DriveScript::Calls() {
    static std::map<std::string, Action> calls;
    return calls;
}

bool DriveScript::ParseSeconds(std::string_view word, double& out) {
    word = Trim(word);
    if (word.empty()) return false;
    double v = 0;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // Written as !(v >= 0) to refuse NaN too, which from_chars accepts and which a plain v < 0
    // would let through. The upper limit also refuses infinity.
    if (ec != std::errc() || p != word.data() + word.size() || !(v >= 0) || v > 1e9) return false;
    out = v;
    return true;
}

namespace {

// The whole of a drive file or a prologue; none when it cannot be opened.
std::optional<std::string> ReadText(const std::string& file) {
    // Binary mode keeps the bytes as they are; a carriage return at the end of a line goes when
    // Read trims it.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A prologue's name is one plain word, so that `use` reaches nothing outside the prologue folder.
bool IsPlainName(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

// Reads the steps of one text into `steps`, the prologues it uses in their place. `reading` holds
// the prologues being read around this text (outermost first), so a use of one of them is a loop.
struct StepReader {
    const DriveScript::Prologues& prologues;
    // Nested reads append to this same list, which is what puts a prologue's steps in the place of
    // its `use` line.
    std::vector<DriveStep>& steps;
    std::string& error;
    std::vector<std::string> reading;
    // Prologues that use others many times over could multiply into more lines than memory holds.
    size_t linesLeft = kMaxLines;
    // Every line counts, blank ones and comments too, and nested reads draw on the same counter:
    // ten uses of a prologue that reads as 100 lines cost 1010.
    static constexpr size_t kMaxLines = 200000;

    bool Read(std::string_view text, const std::string& source, const std::string& usedAt) {
        int lineNo = 0;
        size_t at = 0;
        // With <= the empty piece after a last newline is read as one more blank line; at then
        // moves past the size and ends the loop.
        while (at <= text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = Trim(text.substr(at, end - at));
            at = end + 1;
            ++lineNo;
            auto failed = [&](const std::string& why) {
                // Gives, for example, "common/login.drive:2 (used at run.drive:4): unknown step
                // ...", so a fault in a prologue can be traced to the line that pulled it in.
                error = source + ":" + std::to_string(lineNo) + (usedAt.empty() ? "" : " (used at " + usedAt + ")") +
                        ": " + why;
                return false;
            };
            if (linesLeft-- == 0)
                return failed("more than " + std::to_string(kMaxLines) + " lines with the prologues used in their place");
            // A '#' marks a comment only at the start of a line; further on it belongs to the
            // step, so texts can contain it.
            if (line.empty() || line.front() == '#') continue;
            std::string_view rest = line;
            const std::string_view verb = NextWord(rest);
            if (verb == "use") {
                std::string why;
                if (!Use(rest, source + ":" + std::to_string(lineNo) + (usedAt.empty() ? "" : ", " + usedAt), why))
                    return why.empty() ? false : failed(why);
                continue;
            }
            const Verb* found = nullptr;
            for (const Verb& v : kVerbs)
                if (verb == v.word) found = &v;
            DriveStep step;
            // Each step carries its own place, because after the read the list no longer shows
            // which file a step came from.
            step.line = lineNo;
            step.source = source;
            step.usedAt = usedAt;
            std::string why;
            if (!found) why = "unknown step \"" + std::string(verb) + "\"";
            else ParseStep(found->kind, rest, step, why);
            if (!why.empty()) return failed(why);
            steps.push_back(std::move(step));
        }
        return true;
    }

    // The prologue a `use` line names, read in its place; false with `why` for a fault of the line
    // itself, false with `why` empty when `error` already tells a fault inside the prologue.
    bool Use(std::string_view rest, const std::string& usedAt, std::string& why) {
        const std::string name(NextWord(rest));
        if (!rest.empty() || !IsPlainName(name))
            return why = "use needs one prologue name (a plain word of letters, digits, '-' and '_', not a path)", false;
        // With a and b being read, a `use a` inside b is refused as "a uses b uses a". Without
        // this check the reads would nest until the line limit or the stack ran out.
        if (std::find(reading.begin(), reading.end(), name) != reading.end()) {
            std::string loop;
            for (auto it = std::find(reading.begin(), reading.end(), name); it != reading.end(); ++it) loop += *it + " uses ";
            return why = "use " + name + ": a loop (" + loop + name + ")", false;
        }
        std::string text, source;
        // The lookup may fill in source even when it fails, and the message then names the file it
        // looked for. With no lookup set, every `use` fails here.
        if (!prologues || !prologues(name, text, source))
            return why = "use " + name + ": no prologue of that name" + (source.empty() ? "" : " (no " + source + ")"), false;
        // The name is held just while its text is being read, so using the same prologue twice in
        // a row is fine; only nesting it in itself is a loop.
        reading.push_back(name);
        const bool read = Read(text, source, usedAt);
        reading.pop_back();
        return read;
    }
};

} // namespace

DriveScript::Prologues DriveScript::PrologueFolder(const std::string& folder) {
    // The folder is captured by value, since the returned function outlives this call.
    return [folder](const std::string& name, std::string& text, std::string& source) {
        source = (std::filesystem::path(folder) / (name + ".drive")).string();
        std::error_code ec;
        // The error_code form reports an unreadable path as "not a file" instead of throwing.
        if (!std::filesystem::is_regular_file(source, ec)) return false;
        std::optional<std::string> read = ReadText(source);
        if (read) text = std::move(*read);
        return read.has_value();
    };
}

std::optional<DriveScript> DriveScript::Parse(std::string_view text, const std::string& source, std::string& error,
                                              const Prologues& prologues) {
    DriveScript script;
    script.source_ = source;
    // The reader fills the script's own list through a reference. On a fault the half-filled
    // script is dropped and the caller gets just the error.
    StepReader reader{prologues, script.steps_, error, {}};
    if (!reader.Read(text, source, "")) return std::nullopt;
    return script;
}

std::optional<DriveScript> DriveScript::Load(const std::string& file, std::string& error) {
    std::optional<std::string> text = ReadText(file);
    if (!text) {
        error = file + ": cannot read the drive file";
        return std::nullopt;
    }
    // Prologues are looked up next to the drive file: "runs/a.drive" uses those in "runs/common".
    return Parse(*text, file, error, PrologueFolder((std::filesystem::path(file).parent_path() / "common").string()));
}

std::string DriveScript::Where(const DriveStep& s) const {
    return (s.source.empty() ? source_ : s.source) + ":" + std::to_string(s.line) +
           (s.usedAt.empty() ? "" : " (used at " + s.usedAt + ")") + ": ";
}

DriveScript::Result DriveScript::Run(Host& host) const {
    Result r;
    for (const DriveStep& s : steps_) {
        // Asked before each step, so a closed window ends the run between steps with finished not
        // set. The hook is optional.
        if (host.stopped && host.stopped()) return r;
        if (!RunStep(host, s, r)) return r;
    }
    r.finished = true;
    return r;
}

// Runs one step; false when the run ends here (quit, failure, mismatch).
bool DriveScript::RunStep(Host& host, const DriveStep& s, Result& r) const {
    plat::Runtime& rt = *host.runtime;
    // Returns false every time, so "action || fail(...)" below reads as: true if the action
    // worked, else log, exit code 1 and end of the run.
    auto fail = [&](const std::string& why) {
        plat::Log::Error(Where(s) + why);
        r.exitCode = 1;
        return false;
    };
    auto stopped = [&] { return host.stopped && host.stopped(); };
    plat::UiDriver ui(rt, host.frame);
    switch (s.kind) {
    case Kind::Wait: {
        // Counts game time, not wall time: on the fast clock, with frames of 1/60 s, "wait 1" is
        // about 60 frames however quickly they run. "wait 0" runs no frame.
        const double until = rt.clock().unscaledTime + s.seconds;
        while (rt.clock().unscaledTime < until && !stopped()) host.frame();
        return true;
    }
    case Kind::Frames:
        for (int i = 0; i < s.frames && !stopped(); ++i) host.frame();
        return true;
    case Kind::Settle: {
        // A single play longer than a screen's arrival (a marquee crossing the top) is the
        // screen's own motion, as a loop is: it would hold every step for its whole crossing.
        auto moving = []() -> const plat::Tween* {
            for (const plat::Tween* t : plat::Tween::Playing())
                if (t->style == plat::TweenStyle::Once && t->duration <= DriveScript::kSettleLongest) return t;
            return nullptr;
        };
        const double until = rt.clock().unscaledTime + s.seconds;
        // The first pass runs a frame without looking, so that a tween started by the step before
        // has a chance to be playing when moving() is first asked. After that t is non-null
        // wherever the message below uses it.
        for (bool framed = false;; framed = true) {
            const plat::Tween* t = framed ? moving() : nullptr;
            if (framed && !t) return true;
            // A stop is not a failure of this step; the check in Run deals with it before the next
            // one.
            if (stopped()) return true;
            if (framed && rt.clock().unscaledTime >= until)
                return fail("settle: " + t->gameObject()->Path() + " still moving after " + FormatSeconds(s.seconds) + " s");
            host.frame();
        }
    }
    case Kind::Click:
        return ui.Tap(s.path) || fail("click: " + ui.lastError());
    case Kind::Drag:
        return ui.Drag(s.path, s.delta) || fail("drag: " + ui.lastError());
    // A press held over the following steps (a run's finger on the stage), until release.
    case Kind::Press:
        return ui.Press(s.path) || fail("press: " + ui.lastError());
    case Kind::Release:
        return ui.Release() || fail("release: " + ui.lastError());
    case Kind::Type:
        return ui.Type(s.path, s.text) || fail("type: " + ui.lastError());
    case Kind::Key:
        // Back is a single press with no release. Other keys are held for one frame, so the game
        // sees them down before they go up.
        if (s.text == "back") {
            rt.input().PressBack();
            host.frame();
        } else {
            rt.input().PressKey(s.text);
            host.frame();
            rt.input().ReleaseKey(s.text);
        }
        return true;
    case Kind::Expect: {
        // A missing object is a failed step with exit code 1; a wrong text, below, is a mismatch
        // with 3. No frame runs here, so the text is compared as it stands.
        if (!ui.Find(s.path)) return fail("expect: no object at " + s.path);
        const std::string printed = Shown(ui, s.path);
        if (printed == s.text) return true;
        plat::Log::Error(Where(s) + "expect " + s.path + ": wanted " + Quote(s.text) + ", printed " + Quote(printed));
        r.exitCode = 3;
        return false;
    }
    case Kind::Open: {
        UIManager* panels = UIManager::instance;
        if (!panels) return fail("open: no panel manager in this scene");
        if (!panels->Create(static_cast<PANEL_ID>(s.panelId)))
            return fail("open: panel " + std::to_string(s.panelId) + " did not open");
        // The new panel gets one frame before the next step looks for anything in it.
        host.frame();
        return true;
    }
    case Kind::Call: {
        // Uses find because operator[] would add an empty entry for every misspelt name. An entry
        // with an empty function counts as unknown.
        const auto it = Calls().find(s.path);
        if (it == Calls().end() || !it->second) return fail("call: no action " + Quote(s.path));
        if (!it->second(s.text)) return fail("call " + s.path + " " + s.text + ": not done");
        host.frame();
        return true;
    }
    case Kind::Hero: {
        UIManager* panels = UIManager::instance;
        if (!panels) return fail("hero: no panel manager in this scene");
        // A missing data pool, hero model or hero ends up as the same null, and so in the one
        // message below.
        HeroModel* heroes = DataPool::instance ? DataPool::instance->heroModel.get() : nullptr;
        std::shared_ptr<HeroVo> hero = heroes ? heroes->GetHero(s.heroIndex) : nullptr;
        if (!hero) return fail("hero: no owned hero with index " + std::to_string(s.heroIndex));
        plat::GameObject* go = panels->Create(PANEL_ID::HeroPanel);
        HeroPanel* screen = go ? go->GetComponent<HeroPanel>() : nullptr;
        if (!screen) return fail("hero: the hero screen did not open");
        // Without a current line-up the last argument falls back to 0.
        screen->Create(hero, 1, false, HeroLineUps::current ? HeroLineUps::current->nowFuBenIndex() : 0);
        host.frame();
        return true;
    }
    case Kind::Dump: {
        std::ofstream out(s.path, std::ios::binary | std::ios::trunc);
        out << plat::HeadlessRenderer::Dump(rt);
        // This one check covers a file that could not be opened, too: the stream is then already
        // in a failed state, and flush leaves it so.
        if (!out.flush()) return fail("dump: cannot write " + s.path);
        return true;
    }
    case Kind::Shot:
        // Passing the step lets one drive file serve runs with and without a window.
        if (!host.shot) {
            plat::Log::Info(Where(s) + "shot " + s.path + " skipped: no window in this run");
            return true;
        }
        return host.shot(s.path) || fail("shot: could not save " + s.path);
    case Kind::Quit:
        // Ends the run as a success, but by the same early return as a failure, so finished stays
        // unset and the remaining steps are skipped.
        r.exitCode = 0;
        return false;
    case Kind::WaitFor:
    case Kind::WaitGone:
    case Kind::WaitText: {
        auto shown = [&] { return !ShownAt(rt, s.path).empty(); };
        auto printed = [&] {
            std::vector<std::string> texts;
            for (plat::GameObject* go : ShownAt(rt, s.path)) texts.push_back(ShownBy(go));
            return texts;
        };
        // Looks at the scene afresh each time it is called, since objects come and go between
        // frames. For `waittext` one match among the objects shown is enough.
        auto done = [&] {
            if (s.kind == Kind::WaitFor) return shown();
            if (s.kind == Kind::WaitGone) return !shown();
            const std::vector<std::string> texts = printed();
            return std::find(texts.begin(), texts.end(), s.text) != texts.end();
        };
        const double until = rt.clock().unscaledTime + s.seconds;
        // The step times out only when both clocks have passed their limit. On the fast clock 5 s
        // of game time are 300 frames and may be over in a fraction of a second, while a server
        // still needs real time to answer.
        const auto wallUntil = std::chrono::steady_clock::now() + std::chrono::duration<double>(s.seconds);
        // At least one frame, so that what was waited for has been laid out and drawn once
        // before the next step clicks it.
        for (bool framed = false;; framed = true) {
            // Comes before the time check, so a condition met on the very last frame still passes,
            // and a wait of 0 seconds gets one frame and one look.
            if (framed && done()) return true;
            if (stopped()) return true;
            if (framed && rt.clock().unscaledTime >= until && std::chrono::steady_clock::now() >= wallUntil) {
                const std::string after = " after " + FormatSeconds(s.seconds) + " s";
                if (s.kind == Kind::WaitFor) return fail("waitfor: no object at " + s.path + after);
                if (s.kind == Kind::WaitGone) {
                    // What still shows there says which of several alike objects stayed.
                    std::string texts;
                    for (plat::GameObject* go : ShownAt(rt, s.path))
                        for (const plat::UILabel* label : go->GetComponentsInChildren<plat::UILabel>())
                            if (!label->text().empty()) texts += " " + Quote(label->text());
                    return fail("waitgone: " + s.path + " still there" + after + (texts.empty() ? "" : ", showing" + texts));
                }
                // Stays empty only if nothing shows at the path; an object shown with an empty
                // text adds a pair of quotes, so the message tells the two apart.
                std::string got;
                for (const std::string& t : printed()) got += (got.empty() ? "" : " and ") + Quote(t);
                plat::Log::Error(Where(s) + "waittext " + s.path + ": wanted " + Quote(s.text) + ", printed " +
                                 (got.empty() ? std::string("nothing (not shown)") : got) + after);
                // A wrong text gets the code of a failed `expect`, while the timeouts of `waitfor`
                // and `waitgone` above go through fail and give 1.
                r.exitCode = 3;
                return false;
            }
            host.frame();
            // Waiting is mostly for replies of servers: on the fast clock, a short pause a frame
            // keeps game time from running thousands of times ahead of them (timers of a minute
            // would fire before a reply of a few milliseconds).
            if (framed) std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    }
    return true;
}
