#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/sdl/OffscreenCanvas.h"
#include "platform/runtime/GameObject.h"
#include "support/ListShowcase.h"
#include "support/StartupGame.h"
#include "support/UiDriver.h"

namespace {

// The lists showcase as a person sees it after a few moves; with SCREEN_SHOTS set the picture
// is saved there for a look.
TEST(ListShowcasePictureTest, TheListsShowTheirRowsInsideTheirWindows) {
    testsupport::StartupGame game;
    testsupport::ListShowcase show(game);
    testsupport::UiDriver driver(game.runtime());
    ASSERT_TRUE(driver.Drag("ListShowcase/VList/Content/bar1", {0, 600}, 12));
    ASSERT_TRUE(driver.Drag("ListShowcase/Slider/Track/Knob", {120, 0}, 6));
    game.Advance(2);

    plat::OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.ready()) << "no font for the off-screen canvas";
    canvas.Draw(game.runtime());
    if (const char* dir = std::getenv("SCREEN_SHOTS"))
        canvas.SavePng((std::filesystem::path(dir) / "list-showcase.png").string());
    // Rows outside a list's window are clipped away: the drag list draws only the rows in view.
    int rows = 0;
    for (const plat::DrawnItem& item : canvas.drawn())
        if (item.path.find("VList/Content/") != std::string::npos && item.kind == "label") ++rows;
    EXPECT_GE(rows, 4);
    EXPECT_LE(rows, 6);
}

} // namespace
