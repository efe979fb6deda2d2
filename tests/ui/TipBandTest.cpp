#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/TipBand.h"

namespace {

// One thing on a screen: a picture (a sprite, or a texture) `w` x `h` at (x, y), with a collider
// of its size when `taps`, at alpha `alpha`.
struct Thing {
    float x, y;
    int w, h;
    bool taps = false;
    float alpha = 1;
    bool texture = false;
};

class TipBandTest : public UiTest {
protected:
    plat::GameObject* Panel(const std::string& name, int depth, plat::GameObject* parent = nullptr) {
        plat::GameObject* go = runtime().Create(name, parent ? parent : center);
        go->AddComponent<plat::UIPanel>()->SetDepth(depth);
        return go;
    }
    plat::GameObject* Add(plat::GameObject* parent, const std::string& name, const Thing& t, int depth = 0) {
        plat::GameObject* go = runtime().Create(name, parent);
        go->SetLocalPosition({t.x, t.y, 0});
        plat::Widget* w = t.texture ? static_cast<plat::Widget*>(go->AddComponent<plat::UITexture>())
                                    : static_cast<plat::Widget*>(go->AddComponent<plat::UISprite>());
        w->SetDimensions(t.w, t.h);
        w->SetAlpha(t.alpha);
        w->SetDepth(depth);
        if (t.taps) go->AddComponent<plat::BoxCollider>()->size = {float(t.w), float(t.h), 0};
        return go;
    }
    std::vector<std::string> Kept() {
        Step();
        std::vector<std::string> names;
        for (const TipBand::Kept& k : TipBand::InView(runtime(), [](const plat::GameObject&) { return false; }))
            if (std::find(names.begin(), names.end(), k.object->name()) == names.end()) names.push_back(k.object->name());
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace

// What a player taps or reads stands in the tips' way: a control however see-through its own
// picture (the clear hit area over an icon) and under its own face (a card's back), and the
// pictures no larger than an icon, a badge, a card or a building; not the grounds they stand on,
// nor a sliver that a clip leaves of one, nor what a faded group or an opaque cover hides.
TEST_F(TipBandTest, WhatAPlayerTapsOrReadsIsKept) {
    plat::GameObject* screen = Panel("screen", 0);
    Add(screen, "hitArea", {-200, 400, 110, 110, true, 0});
    plat::GameObject* card = Add(screen, "card", {0, 400, 150, 180, true}, 1);
    Add(card, "back", {0, 0, 150, 180}, 2);
    Add(screen, "badge", {200, 400, 130, 130, false, 1, true});
    Add(screen, "winBox", {-200, 150, 44, 44});
    Add(screen, "ground", {0, 0, 600, 300});
    plat::GameObject* clip = Panel("clip", 1, screen);
    plat::UIPanel* clipPanel = clip->GetComponent<plat::UIPanel>();
    clipPanel->SetClipping(plat::Clipping::Clip);
    clipPanel->SetBaseClipRegion({0, -300, 200, 200});
    Add(clip, "mapSliver", {0, -300, 740, 220, false, 1, true});
    plat::GameObject* faded = Panel("faded", 2, screen);
    faded->GetComponent<plat::UIPanel>()->SetAlpha(0);
    Add(faded, "fadedButton", {200, -300, 120, 60, true});
    plat::GameObject* cover = Panel("cover", 10);
    Add(cover, "coverPicture", {200, 150, 300, 300});
    Add(screen, "underCover", {200, 150, 60, 60, true});
    EXPECT_EQ(Kept(), (std::vector<std::string>{"back", "badge", "card", "hitArea", "winBox"}));
}

// A middle column taken from top to bottom leaves the tips the column beside it, nearest the
// middle, with the full rise where it has one.
TEST_F(TipBandTest, TipsStandBesideWhatFillsTheMiddleColumn) {
    const auto column = [](float x, float width) {
        std::vector<TipBand::Kept> blocked;
        for (float y = -600; y <= 600; y += 40) blocked.push_back({{x - width / 2, y - 15, width, 30}});
        return blocked;
    };
    // Texts 120 wide at -100 across: the tips, 240 wide, stand just right of them.
    std::optional<TipBand::Placement> at = TipBand::Find(column(-100, 120), 240, 44, 2);
    ASSERT_TRUE(at);
    EXPECT_FLOAT_EQ(at->x, -40 + 4 + 120);
    EXPECT_EQ(at->count, 2);
    EXPECT_FLOAT_EQ(at->rise, TipBand::kRise);
    EXPECT_FLOAT_EQ(at->top, TipBand::kPreferTop);
    // Texts across the whole screen but for a strip too narrow for a tip: no room.
    std::vector<TipBand::Kept> full = column(-150, 420);
    const std::vector<TipBand::Kept> right = column(250, 200);
    full.insert(full.end(), right.begin(), right.end());
    EXPECT_FALSE(TipBand::Find(full, 240, 44, 1));
}

// What stands still is told from the frame before: what slides or turns as it goes passes under a
// tip; what stays, came, or grew where it is stands.
TEST(TipBandStillTest, WhatMovesOrTurnsPassesAndWhatGrowsInPlaceStands) {
    const plat::GameObject thing("thing");
    struct Case {
        const char* name;
        plat::Rect before, now;
        bool stands;
    } cases[] = {
        {"stays", {0, 0, 40, 20}, {0, 0, 40, 20}, true},
        {"slides", {0, 0, 40, 20}, {0, 8, 40, 20}, false},
        {"a text grows from its left edge", {0, 0, 40, 20}, {0, 0, 60, 20}, true},
        {"a text rewraps about its middle", {0, 0, 40, 20}, {-10, -10, 60, 40}, true},
        {"turns as it flies", {70, 2, 98, 150}, {39, 45, 160, 80}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TipBand::Kept> still = TipBand::Still({{c.now, &thing}}, {{c.before, &thing}});
        EXPECT_EQ(still.size(), c.stands ? 1u : 0u);
    }
    EXPECT_EQ(TipBand::Still({{{0, 0, 40, 20}, &thing}}, {}).size(), 1u) << "what came stands";
}
