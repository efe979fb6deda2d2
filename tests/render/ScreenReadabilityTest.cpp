/*
 * Draws real screens off screen and measures whether their labels can be read against what lies
 * behind them. A test opens a screen, moves the clock to the moment of interest and calls
 * ExpectReadable, which goes through the drawn items, checks their bounds and passes each label
 * with text to Measure. Measure compares actual pixels, so a label's colour, its backdrop and
 * anything drawn over it all count. The canvas must have a font, or the check stops at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/DemoConfirmPanel.h"
#include "battle/BattleFeature.h"
#include "core/EventCenter.h"
#include "core/TimeLine.h"
#include "platform/anim/SkeletonData.h"
#include "platform/render/PlaceholderLook.h"
#include "platform/render/sdl/OffscreenCanvas.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/TemplateCache.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UiDriver.h"
#include "preview/PreviewFeature.h"
#include "support/TestGame.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

namespace {

namespace fs = std::filesystem;
constexpr int kW = plat::OffscreenCanvas::kWidth;
constexpr int kH = plat::OffscreenCanvas::kHeight;

// How a label reads: the mean luminance of the pixels its glyphs fully cover against that of
// the pixels right around them (within two pixels), as a contrast ratio.
struct Reading {
    std::string path;
    float ratio = 0;
    int glyphPixels = 0;
};

// Works in two passes over row-major, screen-sized masks: the first sums the glyph pixels and
// marks their neighbourhood, the second sums the marked pixels that hold no glyph.
Reading Measure(plat::OffscreenCanvas& canvas, plat::UILabel& label) {
    const std::vector<uint8_t> cover = canvas.GlyphCoverage(label);
    std::vector<uint8_t> near(cover.size(), 0);
    double glyph = 0, around = 0;
    int ng = 0, na = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Coverage runs to 255, so 200 keeps pixels that are at least about 78% glyph; blended
            // edge pixels would pull the mean towards the background.
            if (cover[size_t(y) * kW + size_t(x)] < 200) continue;
            glyph += plat::Luminance(canvas.Pixel(x, y));
            ++ng;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // The 5 by 5 square may reach past the screen edge, so it is clipped. Marking
                    // instead of summing here counts a background pixel once even when several
                    // glyph pixels are near it.
                    if (nx >= 0 && ny >= 0 && nx < kW && ny < kH) near[size_t(ny) * kW + size_t(nx)] = 1;
                }
        }
    // Partly covered pixels have a coverage above 0 and are left out here too, so they count
    // neither as glyph nor as surroundings.
    for (size_t i = 0; i < near.size(); ++i)
        if (near[i] && cover[i] == 0) {
            around += plat::Luminance(canvas.Pixel(int(i % kW), int(i / kW)));
            ++na;
        }
    Reading r{label.gameObject()->Path(), 0, ng};
    // Without glyph or surrounding pixels there is no mean to divide, and the ratio stays 0, which
    // fails the caller's limit.
    if (ng == 0 || na == 0) return r;
    const double a = glyph / ng, b = around / na;
    // The lighter mean goes on top, so light on dark and dark on light score alike and the result
    // is never below 1. Means of 0.6 and 0.1 give 0.65 / 0.15, about 4.3.
    r.ratio = float((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
    return r;
}

// The shipped templates on a hand-driven clock, drawn off screen.
class ScreenReadabilityTest : public ::testing::Test, public testsupport::TestGame {
protected:
    ScreenReadabilityTest()
        : cache(plat::FolderTemplateSource(fs::path(CLIENT_SOURCE_DIR) / "res")), driver(runtime(), [this] { Step(); }) {
        plat::RegisterPlatformComponents();
        RegisterUiFeature(FeaturePhase::Components);
        RegisterBattleFeature(FeaturePhase::Components);
        RegisterPreviewFeature(FeaturePhase::Components);
        DemoConfirmPanel::Register();
        PanelLoader::SetCache(&cache);
        UIManager::hooks = {};
        // Skeleton paths are relative to the res folder. The loader is static, so the destructor
        // clears it together with the assets it has loaded.
        plat::NamedAssets<plat::SkeletonData>::SetLoader([](const std::string& path) {
            std::ifstream in(fs::path(CLIENT_SOURCE_DIR) / "res" / path);
            std::stringstream text;
            text << in.rdbuf();
            return plat::SkeletonData::Parse(text.str(), 1, path);
        });
        runtime().input().SetScreenSize(kW, kH);
    }
    ~ScreenReadabilityTest() override {
        PanelLoader::SetCache(nullptr);
        plat::NamedAssets<plat::SkeletonData>::Clear();
    }

    void Step() {
        Frame();
        timeLine.Update();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) Step();
    }
    // Makes a new UIRoot on each call, and the click paths in the tests start at that name, so
    // call it once per test. A failed assertion leaves this method but not the test.
    void OpenPanel(PANEL_ID id) {
        driver.EnsureCamera();
        plat::GameObject* root = runtime().Create("UIRoot");
        root->AddComponent<plat::UIPanel>();
        auto* ui = root->AddComponent<UIManager>();
        ui->center = runtime().Create("Center", root);
        ASSERT_NE(ui->Create(id), nullptr);
        Step();
    }

    // Every visible label readable, every drawn thing on the screen; the table goes to the output.
    void ExpectReadable(const std::string& screen) {
        ASSERT_TRUE(canvas.ready()) << "no font for the off-screen canvas";
        canvas.Draw(runtime());
        if (const char* dir = std::getenv("SCREEN_SHOTS")) canvas.SavePng((fs::path(dir) / (screen + ".png")).string());
        int labels = 0;
        std::printf("%s\n  %-70s %s\n", screen.c_str(), "label", "contrast");
        // Taken by value, so the loop keeps walking the first drawing's items while the canvas is
        // drawn anew for each label.
        const std::vector<plat::DrawnItem> drawn = canvas.drawn(); // Measure draws again
        for (const plat::DrawnItem& item : drawn) {
            if (item.kind == "particles") continue; // effect dots may fly off, as effects do
            const plat::Rect& r = item.screen;
            EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.xMax() <= kW + 1 && r.yMax() <= kH + 1)
                << screen << ": " << item.path << " (" << item.kind << ") at " << r.x << "," << r.y << " " << r.width << "x"
                << r.height;
            if (item.kind != "label") continue;
            // The downcast holds only because the kind was checked just above. The const is
            // dropped because Measure takes a label it may change.
            auto* label = const_cast<plat::UILabel*>(static_cast<const plat::UILabel*>(item.widget));
            // Empty labels and those with only spaces or line breaks have nothing to read; they
            // are not counted either, so a screen with no other labels fails the last check.
            if (label->printedText().find_first_not_of(" \n") == std::string::npos) continue;
            const Reading reading = Measure(canvas, *label);
            std::printf("  %-70s %5.2f:1\n", reading.path.c_str(), double(reading.ratio));
            EXPECT_GT(reading.glyphPixels, 0) << screen << ": " << reading.path << " draws no glyph";
            // Against surroundings of 0.2, glyphs need a mean of at least 0.7, as 0.75 / 0.25 is
            // 3. Being an EXPECT, it lets the loop go on and list every label.
            EXPECT_GE(reading.ratio, 3.0f) << screen << ": " << reading.path;
            ++labels;
        }
        EXPECT_GT(labels, 0) << screen;
    }

    EventCenter events;
    TimeLine timeLine;
    plat::TemplateCache cache;
    plat::UiDriver driver;
    plat::OffscreenCanvas canvas;
};

TEST_F(ScreenReadabilityTest, DemoDialog) {
    driver.EnsureCamera();
    DemoConfirmPanel::Build(runtime(), (fs::path(CLIENT_SOURCE_DIR) / "res").string());
    Run(1.0);
    ExpectReadable("demo");
}

TEST_F(ScreenReadabilityTest, SkillEffectPreviewAfterAnAttack) {
    OpenPanel(PANEL_ID::TestSpineEffectPanel);
    ASSERT_TRUE(driver.Click("UIRoot/Center/TestSpineEffectPanel/btnPlayAttack01")) << driver.lastError();
    // Stops 0.3 seconds after the click, so the labels are measured shortly after the attack
    // starts.
    Run(0.3);
    ExpectReadable("panel198");
}

TEST_F(ScreenReadabilityTest, ArtComparePanelOnEitherTab) {
    OpenPanel(PANEL_ID::ArtComparePanel);
    ExpectReadable("panel369");
    // Both tabs are measured in the same panel, since switching may change the labels and what
    // lies behind them; the second name keeps its picture apart from the first.
    ASSERT_TRUE(driver.Click("UIRoot/Center/ArtComparePanel/Tabs/tabSSS")) << driver.lastError();
    Step();
    ExpectReadable("panel369-sss");
}

} // namespace
