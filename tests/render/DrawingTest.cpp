#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/anim/ArmatureComponent.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/render/PlaceholderLook.h"
#include "platform/render/sdl/OffscreenCanvas.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

namespace {

using plat::Color;

// One panel at the screen's centre holding whatever sprites a test puts there, drawn off screen.
class DrawingTest : public ::testing::Test, public testsupport::TestGame {
protected:
    DrawingTest() {
        root = runtime().Create("UIRoot");
        root->AddComponent<plat::UIPanel>();
    }
    plat::UISprite* Sprite(const std::string& name, int w, int h, plat::Vec3 pos = {}) {
        plat::GameObject* go = runtime().Create(name, root);
        go->SetLocalPosition(pos);
        auto* s = go->AddComponent<plat::UISprite>();
        s->SetAtlas("Common");
        s->SetSpriteName(name);
        s->SetDimensions(w, h);
        return s;
    }
    // Target pixels: origin at the top left, y down; the screen's centre is (360, 640).
    Color At(int x, int y) {
        return canvas.Pixel(x, y);
    }
    bool Lit(int x, int y) { return plat::Luminance(At(x, y)) > 0.4f; }

    plat::GameObject* root = nullptr;
    plat::OffscreenCanvas canvas;
};

TEST_F(DrawingTest, RotationAndFillsPutThePictureWhereExpected) {
    struct Case {
        std::string name;
        std::function<void(plat::UISprite&)> setUp;
        std::vector<std::pair<int, int>> lit, dark;
    } cases[] = {
        {"a long bar turned by 90 degrees stands upright",
         [](plat::UISprite& s) {
             s.SetDimensions(400, 100);
             s.gameObject()->SetLocalEulerAngles({0, 0, 90});
         },
         {{360, 640}, {360, 470}, {360, 810}},
         {{530, 640}, {190, 640}}},
        {"radial fill at a quarter: the upper right quarter, clockwise from twelve",
         [](plat::UISprite& s) {
             s.SetType(plat::SpriteType::Filled);
             s.SetFillDirection(plat::FillDirection::Radial360);
             s.SetFillAmount(0.25f);
         },
         {{460, 540}, {370, 460}, {540, 630}},
         {{260, 540}, {460, 740}, {260, 740}, {350, 460}, {540, 650}}},
        {"vertical fill at a half: the lower half",
         [](plat::UISprite& s) {
             s.SetType(plat::SpriteType::Filled);
             s.SetFillDirection(plat::FillDirection::Vertical);
             s.SetFillAmount(0.5f);
         },
         {{360, 660}, {250, 820}},
         {{360, 620}, {250, 460}}},
        {"vertical fill at a half, inverted: the upper half",
         [](plat::UISprite& s) {
             s.SetType(plat::SpriteType::Filled);
             s.SetFillDirection(plat::FillDirection::Vertical);
             s.SetFillAmount(0.5f);
             s.SetInvert(true);
         },
         {{360, 620}, {250, 460}},
         {{360, 660}, {250, 820}}},
    };
    for (const Case& c : cases) {
        plat::UISprite* s = Sprite("white", 400, 400);
        c.setUp(*s);
        Frame();
        canvas.Draw(runtime());
        for (auto [x, y] : c.lit) EXPECT_TRUE(Lit(x, y)) << c.name << ": (" << x << "," << y << ") should be drawn";
        for (auto [x, y] : c.dark) EXPECT_FALSE(Lit(x, y)) << c.name << ": (" << x << "," << y << ") should be empty";
        runtime().Destroy(s->gameObject());
        Frame();
    }
}

TEST_F(DrawingTest, PlaceholdersFollowThePictureName) {
    Sprite("btn_ok", 200, 64, {-200, 300, 0});
    plat::UISprite* again = Sprite("btn_ok", 200, 64, {200, 300, 0});
    again->gameObject()->SetName("btn_ok_again");
    Sprite("btn_cancel", 200, 64, {-200, -300, 0});
    Frame();
    canvas.Draw(runtime());
    // The same name twice: the same pixels across the whole button; another name: another look.
    int same = 0, total = 0;
    for (int y = 340 - 30; y <= 340 + 30; y += 6)
        for (int x = 160 - 95; x <= 160 + 95; x += 10, ++total) same += At(x, y) == At(x + 400, y);
    EXPECT_EQ(same, total);
    EXPECT_NE(At(160, 340), At(160, 940));

    struct Hue {
        std::string name;
        std::function<bool(const Color&)> looks;
    } hues[] = {
        {"btn_yellow", [](const Color& c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.4f; }},
        {"black", [](const Color& c) { return plat::Luminance(c) < 0.02f; }},
        {"bg_red_frame", [](const Color& c) { return c.r > 0.6f && c.g < 0.4f && c.b < 0.4f; }},
    };
    for (const Hue& h : hues) EXPECT_TRUE(h.looks(plat::PlaceholderLook::HueOf(h.name))) << h.name;
    // Small squares are icons with the name's first letter; big ones are panels.
    EXPECT_EQ(plat::PlaceholderLook::Of("icon_sword", 80, 80, Color::White(), false).letter, "S");
    EXPECT_EQ(plat::PlaceholderLook::Of("宝箱", 96, 96, Color::White(), false).letter, "宝");
    EXPECT_EQ(plat::PlaceholderLook::Of("dialog_bg", 560, 400, Color::White(), false).shape,
              plat::PlaceholderLook::Shape::Panel);
    // A sliced picture keeps its corners however far it is stretched.
    EXPECT_EQ(plat::PlaceholderLook::Of("frame", 200, 200, Color::White(), true).radius,
              plat::PlaceholderLook::Of("frame", 600, 500, Color::White(), true).radius);
}

// A label's shadow or outline is drawn in its colour round the glyphs; a label the player could
// not read on what lies under it gets an outline of the window's own, said once in the log.
TEST_F(DrawingTest, LabelsDrawTheirEffectAndStayReadable) {
    ASSERT_TRUE(canvas.ready());
    struct Case {
        std::string name;
        plat::LabelEffect effect;
        Color text, under;
        bool red, dark; // red effect pixels near the glyphs; near-black ones
    } cases[] = {
        {"plain white on dark", plat::LabelEffect::None, Color::White(), {0.3f, 0.3f, 0.5f, 1}, false, false},
        {"red shadow", plat::LabelEffect::Shadow, Color::White(), {0.3f, 0.3f, 0.5f, 1}, true, false},
        {"red outline", plat::LabelEffect::Outline, Color::White(), {0.3f, 0.3f, 0.5f, 1}, true, false},
        {"white on white", plat::LabelEffect::None, Color::White(), Color::White(), false, true},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        plat::UISprite* bg = Sprite("plate", 600, 200);
        bg->SetColor(c.under);
        plat::GameObject* go = runtime().Create("Text", bg->gameObject());
        auto* label = go->AddComponent<plat::UILabel>();
        label->SetDimensions(560, 60);
        label->SetFontSize(48);
        label->SetText("Readable 字");
        label->SetColor(c.text);
        label->SetDepth(1);
        label->SetEffect(c.effect, {1, 0, 0, 1}, {3, 3});
        Frame();
        canvas.Draw(runtime());
        canvas.Draw(runtime());
        bool red = false, dark = false;
        for (int y = 600; y < 680; ++y)
            for (int x = 80; x < 640; ++x) {
                const Color p = At(x, y);
                red |= p.r > 0.7f && p.g < 0.3f && p.b < 0.3f;
                dark |= plat::Luminance(p) < 0.05f;
            }
        EXPECT_EQ(red, c.red) << c.name;
        EXPECT_EQ(dark, c.dark) << c.name;
        int said = 0;
        for (const std::string& line : log.Lines()) said += line.find("UIRoot/plate/Text is too close in colour") != std::string::npos;
        EXPECT_EQ(said, c.dark ? 1 : 0) << c.name;
        runtime().Destroy(bg->gameObject());
        Frame();
    }
}

// A label with a gradient shades each glyph from its top colour down to its bottom one.
TEST_F(DrawingTest, LabelGradientRunsFromTopToBottom) {
    ASSERT_TRUE(canvas.ready());
    plat::UISprite* bg = Sprite("plate", 600, 200);
    bg->SetColor({0.1f, 0.1f, 0.1f, 1});
    auto* label = runtime().Create("Result", bg->gameObject())->AddComponent<plat::UILabel>();
    label->SetDimensions(560, 120);
    label->SetFontSize(100);
    label->SetText("HHH");
    label->SetDepth(1);
    label->SetGradient({1, 0, 0, 1}, {0, 0, 1, 1});
    Frame();
    canvas.Draw(runtime());
    int top = -1, bottom = -1;
    for (int y = 560; y < 720; ++y)
        for (int x = 80; x < 640; ++x) {
            const Color p = At(x, y);
            if (p.r + p.b > 0.6f && p.g < 0.25f) {
                if (top < 0) top = y;
                bottom = y;
            }
        }
    ASSERT_GT(bottom - top, 30) << "the glyphs are drawn";
    auto rowLeans = [&](int y, bool red) {
        int votes = 0;
        for (int x = 80; x < 640; ++x) {
            const Color p = At(x, y);
            if (p.r + p.b > 0.6f && p.g < 0.25f) votes += (red ? p.r > p.b + 0.2f : p.b > p.r + 0.2f) ? 1 : -1;
        }
        return votes > 0;
    };
    EXPECT_TRUE(rowLeans(top + 3, true)) << "the top of the glyphs is red";
    EXPECT_TRUE(rowLeans(bottom - 3, false)) << "their foot is blue";
    runtime().Destroy(bg->gameObject());
    Frame();
}

// A template made for a wider screen is drawn whole, scaled round the centre; its layout (and
// so the headless dump) stays as it is. A backdrop made for a landscape screen covers this one.
TEST_F(DrawingTest, TemplatesMadeForAnotherScreenFitWhole) {
    plat::GameObject* screen = runtime().Create("Wide", root);
    screen->AddComponent<plat::UIPanel>();
    plat::GameObject* bg = runtime().Create("Bg", screen);
    bg->AddComponent<plat::UISprite>()->SetDimensions(1280, 720);
    plat::GameObject* bar = runtime().Create("Bar", screen);
    bar->SetLocalPosition({0, -300, 0});
    auto* wide = bar->AddComponent<plat::UISprite>();
    wide->SetDimensions(1000, 80);
    Frame();
    canvas.Draw(runtime());
    EXPECT_EQ(wide->WorldRect(), plat::Rect(-500, -340, 1000, 80));
    std::map<std::string, plat::Rect> at;
    for (const plat::DrawnItem& item : canvas.drawn()) at[item.path] = item.screen;
    const plat::Rect b = at["UIRoot/Wide/Bar"];
    EXPECT_NEAR(b.x, 0, 1);
    EXPECT_NEAR(b.width, 720, 1);
    EXPECT_NEAR(b.height, 80 * 0.72, 1);
    EXPECT_NEAR(b.y, 640 + 300 * 0.72 - 40 * 0.72, 1);
    const plat::Rect g = at["UIRoot/Wide/Bg"];
    EXPECT_EQ(g, plat::Rect(0, 0, 720, 1280));
}

// A skeleton or armature loaded from an effects folder is no figure: without its art it leaves
// what lies under it readable and only marks its bounds round its position with a faint frame;
// one from a hero folder stays an opaque figure standing on that position.
TEST_F(DrawingTest, EffectsWithoutArtLeaveTheFieldReadable) {
    ASSERT_TRUE(canvas.ready());
    struct Case {
        const char* kind;
        const char* source;
        bool effect;
    } cases[] = {
        {"armature", "FeiJi/Effect/DaJiaSu/guangxian_ske", true},
        {"armature", "DragonEffects/eft_sample_ske", true},
        {"skeleton", "Effects/glow.skel.json", true},
        {"armature", "Heros/hero0001/hero0001_ske", false},
        {"skeleton", "SpineHeros/hero.skel.json", false},
        // Only a folder counts, not a file that happens to carry the word.
        {"armature", "Heros/Effect_ske", false},
    };
    Sprite("bg_red_frame", 700, 1200);
    Frame();
    canvas.Draw(runtime());
    const Color field = At(360, 900), fieldAtEdge = At(212, 900);
    auto change = [](const Color& a, const Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        auto data = plat::SkeletonData::Parse(
            R"({"name":"fx","size":[300,600],"animations":[{"name":"play","duration":1,"playTimes":0}]})", 1, c.source);
        ASSERT_TRUE(data);
        plat::GameObject* go = runtime().Create("fx", root);
        go->SetLocalPosition({0, -300, 0});
        if (std::string(c.kind) == "armature") {
            go->AddComponent<plat::ArmatureComponent>()->SetData(data);
        } else {
            auto* player = go->AddComponent<plat::SkeletonPlayer>();
            player->SetSkeletonData(data);
            player->SetAnimation(0, "play", true);
        }
        Frame();
        canvas.Draw(runtime());
        // (360, 900) is inside both the effect's frame (round its position, screen (360, 940))
        // and the figure's legs.
        if (c.effect) EXPECT_LT(change(At(360, 900), field), 0.25f);
        else EXPECT_GT(change(At(360, 900), field), 0.4f);
        const plat::DrawnItem* item = nullptr;
        for (const plat::DrawnItem& d : canvas.drawn())
            if (d.path == "UIRoot/fx") item = &d;
        ASSERT_TRUE(item);
        EXPECT_EQ(item->kind, c.kind);
        if (c.effect) {
            EXPECT_EQ(item->screen, plat::Rect(210, 640, 300, 600));
            // The frame's edge shows, faintly.
            EXPECT_GT(change(At(212, 900), fieldAtEdge), 0.1f);
        } else {
            EXPECT_EQ(item->screen, plat::Rect(210, 340, 300, 600));
        }
        runtime().Destroy(go);
        Frame();
    }
}

} // namespace
