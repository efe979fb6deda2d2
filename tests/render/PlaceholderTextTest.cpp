#include <gtest/gtest.h>

#include <string>

#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/render/PlaceholderLook.h"
#include "platform/render/sdl/OffscreenCanvas.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "support/TestGame.h"

namespace {

using plat::Color;

// What a placeholder prints of its own: nothing a player would take for the game's text. One
// panel at the screen's centre, drawn off screen; the screen's centre is pixel (360, 640).
class PlaceholderTextTest : public ::testing::Test, public testsupport::TestGame {
protected:
    PlaceholderTextTest() {
        root = runtime().Create("UIRoot");
        root->AddComponent<plat::UIPanel>();
    }
    plat::UISprite* Sprite(const std::string& name, int w, int h) {
        plat::GameObject* go = runtime().Create(name, root);
        auto* s = go->AddComponent<plat::UISprite>();
        s->SetAtlas("Common");
        s->SetSpriteName(name);
        s->SetDimensions(w, h);
        return s;
    }
    // Pixels of the box that differ from its middle one: ink of a letter or a caption.
    int Ink(int x0, int y0, int x1, int y1, const Color& ground) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Color p = canvas.Pixel(x, y);
                n += std::abs(p.r - ground.r) + std::abs(p.g - ground.g) + std::abs(p.b - ground.b) > 0.3f;
            }
        return n;
    }

    plat::GameObject* root = nullptr;
    plat::OffscreenCanvas canvas;
};

// A small square picture shows its name's first letter, unless a shown label of its own (a
// button's caption such as "施法率") prints on it; an empty caption leaves the letter.
TEST_F(PlaceholderTextTest, AnIconsLetterGivesWayToItsOwnCaption) {
    ASSERT_TRUE(canvas.ready());
    struct Case {
        std::string name;
        const char* caption; // nullptr: no label child
        bool active;
        bool letter;
    } cases[] = {
        {"no caption", nullptr, true, true},
        {"a caption of its own", "施法率", true, false},
        {"an empty caption", "", true, true},
        {"a hidden caption", "施法率", false, true},
    };
    for (const Case& c : cases) {
        plat::UISprite* tile = Sprite("btn_round", 120, 120);
        if (c.caption) {
            plat::GameObject* go = runtime().Create("txt", tile->gameObject());
            go->SetLocalPosition({0, -52, 0}); // at the tile's foot, clear of where the letter goes
            auto* label = go->AddComponent<plat::UILabel>();
            label->SetDimensions(100, 14);
            label->SetFontSize(12);
            label->SetText(c.caption);
            label->SetDepth(1);
            go->SetActive(c.active);
        }
        Frame();
        canvas.Draw(runtime());
        const Color ground = canvas.Pixel(360 - 40, 640 - 30);
        EXPECT_EQ(Ink(340, 620, 380, 660, ground) > 20, c.letter) << c.name;
        runtime().Destroy(tile->gameObject());
        Frame();
    }
}

// A grade picture reads as its grade, a guide arrow as an arrow pointing down (no letter).
TEST_F(PlaceholderTextTest, GradePicturesShowTheirGradeAndArrowsPoint) {
    using Shape = plat::PlaceholderLook::Shape;
    EXPECT_EQ(plat::PlaceholderLook::Of("sss", 90, 56, Color::White(), false).letter, "SSS");
    EXPECT_EQ(plat::PlaceholderLook::Of("ss", 34, 28, Color::White(), false).letter, "SS");
    EXPECT_EQ(plat::PlaceholderLook::Of("c", 34, 28, Color::White(), false).letter, "C");
    EXPECT_EQ(plat::PlaceholderLook::Of("sss_bg", 90, 56, Color::White(), false).letter, "");
    const plat::PlaceholderLook arrow = plat::PlaceholderLook::Of("guide_arrow", 50, 50, Color::White(), false);
    EXPECT_EQ(arrow.shape, Shape::Arrow);
    EXPECT_EQ(arrow.letter, "");

    ASSERT_TRUE(canvas.ready());
    Sprite("guide_arrow", 120, 120)->SetColor({1, 0.8f, 0.25f, 1});
    Frame();
    canvas.Draw(runtime());
    auto lit = [&](int x, int y) { return plat::Luminance(canvas.Pixel(x, y)) > 0.3f; };
    EXPECT_TRUE(lit(310, 590));  // the wide end at the top
    EXPECT_TRUE(lit(410, 590));
    EXPECT_TRUE(lit(360, 685));  // the tip at the bottom middle
    EXPECT_FALSE(lit(310, 690)); // nothing beside the tip
    EXPECT_FALSE(lit(410, 690));
}

// A skeleton's stand-in figure prints no animation name ("Idle") under its feet, where the
// game puts the hero's own name.
TEST_F(PlaceholderTextTest, FiguresPrintNoAnimationName) {
    ASSERT_TRUE(canvas.ready());
    auto data = plat::SkeletonData::Parse(R"({"name":"hero_t","size":[120,160],"animations":[{"name":"Idle","duration":1}]})");
    ASSERT_TRUE(data);
    plat::GameObject* go = runtime().Create("hero_t", root);
    auto* player = go->AddComponent<plat::SkeletonPlayer>();
    player->SetSkeletonData(data);
    player->SetAnimation(0, "Idle", true);
    Frame();
    canvas.Draw(runtime());
    EXPECT_GT(Ink(330, 560, 390, 620, canvas.Pixel(200, 300)), 100); // the figure is there
    EXPECT_EQ(Ink(320, 646, 400, 670, canvas.Pixel(200, 300)), 0);   // nothing written below it
}

} // namespace
