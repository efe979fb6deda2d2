#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/sdl/OffscreenCanvas.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "support/TestGame.h"

namespace {

using plat::Color;

const Color kInk = Color::FromBytes(0xff, 0x50, 0x40);

bool IsInk(const Color& c) { return std::fabs(c.r - kInk.r) + std::fabs(c.g - kInk.g) + std::fabs(c.b - kInk.b) < 0.3f; }

// The runs of columns holding ink between x0 and x1 (target pixels), rows y0..y1: one per glyph.
std::vector<int> InkRuns(const plat::OffscreenCanvas& canvas, int x0, int x1, int y0, int y1) {
    std::vector<int> runs;
    int run = 0;
    for (int x = x0; x <= x1 + 1; ++x) {
        bool ink = false;
        for (int y = y0; y <= y1 && x <= x1 && !ink; ++y) ink = IsInk(canvas.Pixel(x, y));
        if (ink) ++run;
        else if (run > 0) runs.push_back(run), run = 0;
    }
    return runs;
}

} // namespace

// A number drawn from digit pictures with none of them in res/ (the floating battle numbers, a
// critical hit's second layer named with its digit twice) reads as the number: each picture
// shows its digit with the glyph widths of a label showing the same text at the same height.
TEST(DigitPictureTest, MissingDigitPicturesDrawTheirDigits) {
    testsupport::TestGame game;
    plat::OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.ready());
    plat::Runtime& rt = game.runtime();
    plat::GameObject* root = rt.Create("UIRoot");
    root->AddComponent<plat::UIPanel>();
    // The row of a floating number: 30 x 40 digits, 30 apart, as the number templates lay them.
    const std::vector<std::string> names{"shanghai1", "shanghai22", "shanghai3", "shanghai4"};
    for (size_t k = 0; k < names.size(); ++k) {
        plat::GameObject* go = rt.Create("n" + std::to_string(k), root);
        go->SetLocalPosition({-45 + 30 * float(k), 200, 0});
        auto* s = go->AddComponent<plat::UISprite>();
        s->SetAtlas("Battle");
        s->SetSpriteName(names[k]);
        s->SetDimensions(30, 40);
        s->SetColor(kInk);
    }
    plat::GameObject* text = rt.Create("label", root);
    text->SetLocalPosition({0, -200, 0});
    auto* label = text->AddComponent<plat::UILabel>();
    label->SetOverflow(plat::Overflow::ResizeFreely);
    label->SetFontSize(36); // the digits' glyph height: 0.9 of the picture's
    label->SetColor(kInk);
    label->SetText("1234");
    game.Frame();
    canvas.Draw(rt);

    // Screen centre (360, 640), y down: the digits around y 440, the label around y 840.
    const std::vector<int> digits = InkRuns(canvas, 360 - 60, 360 + 60, 440 - 20, 440 + 20);
    const std::vector<int> glyphs = InkRuns(canvas, 360 - 60, 360 + 60, 840 - 20, 840 + 20);
    ASSERT_EQ(glyphs.size(), 4u) << "the label's own glyphs";
    ASSERT_EQ(digits.size(), 4u) << "one glyph per digit picture, no boxes joining them";
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(digits[k], glyphs[k], 1) << "digit " << k + 1;
    EXPECT_LT(digits[0], digits[3]) << "a 1 is narrower than a 4";
}
