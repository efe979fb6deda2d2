/*
 * Runs the built client as a separate process on short drive scripts and judges it by its exit
 * code, output, log, screenshot or dumped object tree. The fixture's Client writes the script into
 * a temp folder, adds the common arguments and starts the binary through RunProcess; the tests
 * then read the results back from that folder. File names repeat from run to run within a test, so
 * each run is checked before the next one starts. The window test needs a virtual display and is
 * skipped without one.
 */
#include <algorithm>
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "ClientProcess.h"
#include "support/TestGame.h"

namespace {

// Also used as a prefix: with "/Label" added it names the button's text object.
const char* kOK = "UIRoot/DemoConfirm/Window/BtnOK";

// The built client on the demo scene with a drive file, in a temp folder of its own.
class ClientTest : public ::testing::Test {
protected:
    std::string File(const std::string& name) const { return (dir.path() / name).string(); }

    // With `errorFile`, the error lines go there and not into the output.
    ProcessResult Client(const std::string& drive, std::vector<std::string> args, std::map<std::string, std::string> env = {},
                         const std::string& errorFile = "") {
        // The unnamed stream is closed at the end of this statement, so the whole script is on
        // disk before the client starts.
        std::ofstream(File("drive.txt"), std::ios::binary) << drive;
        // These drive the demo dialog; the client starts on the boot screen otherwise.
        if (std::find(args.begin(), args.end(), "--scene") == args.end()) args.insert(args.end(), {"--scene", "demo"});
        args.insert(args.end(), {"--fast", "--drive", File("drive.txt"), "--data", File("data"), "--log", File("client.log")});
        // emplace keeps a driver the caller has already put in env; otherwise the dummy one lets
        // the client run on machines without a sound device.
        env.emplace("SDL_AUDIODRIVER", "dummy");
        // A run over 60 seconds is killed and gives -1, which matches none of the exit codes
        // expected here.
        return RunProcess(CLIENT_BINARY_DIR "/app/client", args, env, File("output.txt"), std::chrono::seconds(60), errorFile);
    }

    // A file that cannot be opened reads as an empty string.
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Log() const { return Read("client.log"); }

    testsupport::TempDir dir;
};

TEST_F(ClientTest, HeadlessDriveExitCodes) {
    struct Case {
        std::string name, drive;
        int exitCode;
        std::vector<std::string> says;
        std::vector<std::string> args = {};
    } cases[] = {
        {"clean run", std::string("wait 0.5\nclick ") + kOK + "\nexpect UIRoot/DemoConfirm/Status OK clicked\nquit\n", 0,
         {"demo: OK clicked"}},
        {"wrong text", std::string("wait 0.5\nexpect ") + kOK + "/Label Okay\nquit\n", 3,
         {"drive.txt:2:", "wanted \"Okay\"", "printed \"OK\""}},
        {"bad line", "wait 0.1\nclick\nquit\n", 2, {"drive.txt:2: click needs one object path"}},
        {"missing object", "click UIRoot/Nowhere\nquit\n", 1, {"drive.txt:1: click: no object at UIRoot/Nowhere"}},
        {"settings file named but missing", "quit\n", 2, {"/nowhere/settings.json"}, {"--settings", "/nowhere/settings.json"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProcessResult r = Client(c.drive, args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name << ":\n" << r.output;
        for (const std::string& piece : c.says) EXPECT_NE(r.output.find(piece), std::string::npos) << c.name << ": " << piece << " in\n" << r.output;
    }
}

TEST_F(ClientTest, WindowClicksOKAndTakesAShot) {
    VirtualDisplay display;
    if (display.display().empty()) GTEST_SKIP() << "no virtual display: " << display.why();
    const std::string shot = File("after.png");
    // No --headless is passed, so the client opens a real window on the virtual display. The
    // second wait leaves time for the click to take effect before the picture is taken.
    const ProcessResult r = Client(std::string("wait 0.5\nclick ") + kOK + "\nwait 0.5\nshot " + shot + "\nquit\n", {},
                                   {{"DISPLAY", display.display()}});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("in a window"), std::string::npos) << r.output;
    EXPECT_NE(Log().find("demo: OK clicked"), std::string::npos) << Log();

    SDL_Surface* raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // The PNG may load in another pixel layout; converting it gives four bytes a pixel, so the
    // loop below can read the pixels as Uint32.
    SDL_Surface* img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 720);
    EXPECT_EQ(img->h, 1280);
    std::set<Uint32> colours;
    // Every fourth pixel in both directions is enough: 180 by 320 samples of a 720 by 1280
    // picture. The pitch is the row length in bytes, padding included, so it is divided by 4 to
    // step in pixels.
    for (int y = 0; y < img->h; y += 4)
        for (int x = 0; x < img->w; x += 4) colours.insert(static_cast<Uint32*>(img->pixels)[y * (img->pitch / 4) + x]);
    SDL_FreeSurface(img);
    // Backdrop, status text (anti-aliased) and the skeleton's box: far more than a blank frame.
    EXPECT_GT(colours.size(), 8u);
}

// The developer panels open by id in the preview scene and take clicks, with no error logged.
TEST_F(ClientTest, PreviewSceneOpensPanelsById) {
    // Pieces in dumped must occur in the tree written after the click, and those in notDumped must
    // not. The steps in before and after are pasted into the script as they are, so each needs its
    // own line end.
    struct Case {
        int id;
        std::string click;
        std::vector<std::string> dumped, notDumped;
        std::string before = "", after = ""; // steps around the click
    } cases[] = {
        {198, "UIRoot/Center/TestSpineEffectPanel/btnPlayAttack01",
         {"TestSpineEffectPanel/btnPlayAttack01/txt", "heroTrans/SpineSample box skeleton \"Attack01\""}, {}},
        {369, "UIRoot/Center/ArtComparePanel/Tabs/tabSSS", {"ArtComparePanel/Bg", "groupSSS/art1"}, {"groupGuaiWu/"}},
        // Hints and prompts that close on their tap.
        {368, "UIRoot/Center/ShiFalv100TipPanel/Mask", {}, {"ShiFalv100TipPanel"},
         "expect UIRoot/Center/ShiFalv100TipPanel/Window/txtTitle 施法率\n", "waitgone UIRoot/Center/ShiFalv100TipPanel 2\n"},
        {1096, "UIRoot/Center/HeChengRulePanel/Window/btnClose", {}, {"HeChengRulePanel"},
         "expect UIRoot/Center/HeChengRulePanel/Window/Title/txtTitle 合成规则\n", "waitgone UIRoot/Center/HeChengRulePanel 2\n"},
        {3012, "UIRoot/Center/HaoYouKuaiBaoPanel/Window/btnGo", {}, {"HaoYouKuaiBaoPanel"},
         "expect UIRoot/Center/HaoYouKuaiBaoPanel/Window/btnGo/txt 去评价\n", "waitgone UIRoot/Center/HaoYouKuaiBaoPanel 2\n"},
    };
    for (const Case& c : cases) {
        const std::string dump = File("tree.txt");
        // For panel 368 the script opens it, runs 5 frames, checks the title, clicks the mask,
        // runs 5 more frames, waits up to 2 seconds for the panel to go and then dumps the tree.
        const ProcessResult r = Client("open " + std::to_string(c.id) + "\nframes 5\n" + c.before + "click " + c.click +
                                           "\nframes 5\n" + c.after + "dump " + dump + "\nquit\n",
                                       {"--headless", "--scene", "preview"}, {}, File("errors.txt"));
        EXPECT_EQ(r.exitCode, 0) << c.id << ":\n" << r.output << Read("errors.txt");
        // The error lines have a file of their own, so an error that leaves the exit code at 0
        // still fails the case.
        EXPECT_EQ(Read("errors.txt"), "") << c.id;
        const std::string tree = Read("tree.txt");
        for (const std::string& piece : c.dumped) EXPECT_NE(tree.find(piece), std::string::npos) << c.id << ": " << piece << " in\n" << tree;
        // For the closing panels this shows that the tap took them out of the tree. The slash in
        // "groupGuaiWu/" limits the match to paths below that group.
        for (const std::string& piece : c.notDumped) EXPECT_EQ(tree.find(piece), std::string::npos) << c.id << ": " << piece << " in\n" << tree;
    }
}

// Both scripts are well formed and fail only when the open step runs, hence exit code 1 and not 2.
// The second case names no scene, so Client adds the demo one, which has no panel manager.
TEST_F(ClientTest, OpenFailsWithoutAPanel) {
    struct Case {
        std::string name, drive;
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {"unknown id", "open 99999\nquit\n", {"--scene", "preview"}, "drive.txt:1: open: panel 99999 did not open"},
        {"demo scene", "open 198\nquit\n", {}, "drive.txt:1: open: no panel manager in this scene"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProcessResult r = Client(c.drive, args);
        EXPECT_EQ(r.exitCode, 1) << c.name << ":\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.name << ":\n" << r.output;
    }
}

} // namespace
