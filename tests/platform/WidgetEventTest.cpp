#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "platform/widgets/UIDragDropItem.h"
#include "platform/widgets/UIEventListener.h"

using namespace plat;

namespace {

struct Counts {
    int clicks = 0, pressDown = 0, pressUp = 0, dragStarts = 0, drags = 0, dragEnds = 0;
    Vec2 dragged{};
};

void Listen(GameObject* go, Counts& c) {
    auto* l = UIEventListener::Get(go);
    l->onClick = [&c](GameObject*) { ++c.clicks; };
    l->onPress = [&c](GameObject*, bool down) { ++(down ? c.pressDown : c.pressUp); };
    l->onDragStart = [&c](GameObject*) { ++c.dragStarts; };
    l->onDrag = [&c](GameObject*, Vec2 d) {
        ++c.drags;
        c.dragged += d;
    };
    l->onDragEnd = [&c](GameObject*) { ++c.dragEnds; };
}

} // namespace

TEST_F(WidgetTest, PressAndReleaseClicksOnceAndADragCancelsTheClick) {
    Counts c;
    Listen(Button(root, "Btn")->gameObject(), c);

    ASSERT_TRUE(ui.Click("UI/Btn")) << ui.lastError();
    EXPECT_EQ(c.clicks, 1);
    EXPECT_EQ(c.pressDown, 1);
    EXPECT_EQ(c.pressUp, 1);
    EXPECT_EQ(c.drags, 0);

    // Within the threshold it is still a click.
    c = {};
    ASSERT_TRUE(ui.Drag("UI/Btn", {6, 0}, 2));
    EXPECT_EQ(c.clicks, 1);
    EXPECT_EQ(c.dragStarts, 0);

    // Past it: drag events carrying the whole movement, and no click.
    c = {};
    ASSERT_TRUE(ui.Drag("UI/Btn", {0, 40}, 4));
    EXPECT_EQ(c.clicks, 0);
    EXPECT_EQ(c.dragStarts, 1);
    EXPECT_GE(c.drags, 3);
    EXPECT_EQ(c.dragEnds, 1);
    EXPECT_FLOAT_EQ(c.dragged.y, 40);
    EXPECT_EQ(c.pressUp, 1);
}

// A panel's opening move or scale carries a button away from under a finger that stays put: the
// tap still reaches it, unless it stopped taking touches meanwhile.
TEST_F(WidgetTest, AButtonMovingFromUnderAStillFingerIsStillTapped) {
    struct Case {
        const char* name;
        void (*meanwhile)(GameObject* btn);
        int clicks;
    };
    const Case cases[] = {
        {"moved away", [](GameObject* btn) { btn->SetLocalPosition({300, 0, 0}); }, 1},
        {"scaled up around another centre", [](GameObject* btn) {
             btn->SetLocalScale({1.5f, 1.5f, 1});
             btn->SetLocalPosition({0, -120, 0});
         }, 1},
        {"hidden", [](GameObject* btn) { btn->SetActive(false); }, 0},
        {"collider switched off", [](GameObject* btn) { btn->GetComponent<BoxCollider>()->SetEnabled(false); }, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameObject* btn = Button(root, "Btn")->gameObject();
        Counts c;
        Listen(btn, c);
        ASSERT_TRUE(ui.Press("UI/Btn")) << ui.lastError();
        k.meanwhile(btn);
        ui.Release();
        EXPECT_EQ(c.clicks, k.clicks);
        runtime().Destroy(btn);
        Frame();
    }
}

TEST_F(WidgetTest, NothingFiresWhereTheHitTestMustNotReach) {
    struct Case {
        const char* name;
        void (*spoil)(WidgetTest&, GameObject* btn, UIPanel* clipPanel);
    };
    const Case cases[] = {
        {"outside the panel clip",
         [](WidgetTest&, GameObject* btn, UIPanel*) { btn->SetLocalPosition({200, 0, 0}); }},
        {"on the no-event layer",
         [](WidgetTest&, GameObject* btn, UIPanel*) { btn->SetLayer(UICamera::kNoEventLayer); }},
        {"collider disabled",
         [](WidgetTest&, GameObject* btn, UIPanel*) { btn->GetComponent<BoxCollider>()->SetEnabled(false); }},
        {"object inactive", [](WidgetTest&, GameObject* btn, UIPanel*) { btn->SetActive(false); }},
        {"clip moved away",
         [](WidgetTest&, GameObject*, UIPanel* p) { p->SetClipOffset({0, 300}); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameObject* holder = Child(root, "Clip");
        UIPanel* clip = holder->AddComponent<UIPanel>();
        clip->SetClipping(Clipping::Clip);
        clip->SetBaseClipRegion({0, 0, 200, 200});
        GameObject* btn = Button(holder, "Btn")->gameObject();
        Counts c;
        Listen(btn, c);
        ASSERT_TRUE(ui.Click("UI/Clip/Btn"));
        EXPECT_EQ(c.clicks, 1) << "the unspoilt button must work";

        k.spoil(*this, btn, clip);
        c = {};
        // Press where the button is (or would be), whatever became of it.
        Vec2 px;
        ASSERT_TRUE(ui.ScreenPoint(btn, px));
        runtime().input().PointerDown(px);
        Frame();
        runtime().input().PointerUp(px);
        Frame();
        EXPECT_EQ(c.clicks + c.pressDown + c.pressUp, 0);
        runtime().Destroy(holder);
        Frame();
    }
}

TEST_F(WidgetTest, HigherPanelDepthWinsOverWidgetDepth) {
    UIPanel* low = Panel(root, "Low", 5);
    UIPanel* high = Panel(root, "High", 6);
    Counts a, b, c;
    Listen(Button(low->gameObject(), "Deep", {}, 100, 100, 50)->gameObject(), a);
    Listen(Button(high->gameObject(), "Shallow", {}, 100, 100, 1)->gameObject(), b);
    ui.Click("UI/High/Shallow");
    EXPECT_EQ(a.clicks, 0);
    EXPECT_EQ(b.clicks, 1);

    // Within one panel, the higher widget depth.
    Listen(Button(high->gameObject(), "Above", {}, 100, 100, 2)->gameObject(), c);
    ui.Click("UI/High/Shallow");
    EXPECT_EQ(b.clicks, 1);
    EXPECT_EQ(c.clicks, 1);
}

TEST_F(WidgetTest, AssigningASlotReplacesTheOldHandler) {
    GameObject* btn = Button(root, "Btn")->gameObject();
    std::vector<std::string> calls;
    UIEventListener::Get(btn)->onClick = [&](GameObject*) { calls.push_back("first"); };
    UIEventListener::Get(btn)->onClick = [&](GameObject*) { calls.push_back("second"); };
    ui.Click("UI/Btn");
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_EQ(btn->GetComponent<UIEventListener>(), UIEventListener::Get(btn));
}

TEST_F(WidgetTest, ScreenUnitsFollowTheScreenHeight) {
    // On a 360 x 640 screen one pixel is two UI units.
    runtime().input().SetScreenSize(360, 640);
    Counts c;
    Listen(Button(root, "Btn", {200, 300, 0}, 40, 40)->gameObject(), c);
    runtime().input().PointerDown({180 + 100, 320 + 150});
    Frame();
    runtime().input().PointerUp({180 + 100, 320 + 150});
    Frame();
    EXPECT_EQ(c.clicks, 1);
}

namespace {
class Draggable : public UIDragDropItem {
public:
    PLAT_COMPONENT(Draggable)
    int starts = 0;
    GameObject* landedOn = nullptr;
    bool released = false;
    void OnDragDropStart() override { ++starts; }
    void OnDragDropRelease(GameObject* surface) override {
        released = true;
        landedOn = surface;
    }
};
} // namespace

TEST_F(WidgetTest, DraggedItemFollowsThePointerAndLearnsWhatItWasDroppedOn) {
    GameObject* slot = Button(root, "Slot", {200, 0, 0}, 100, 100, 0)->gameObject();
    GameObject* hero = Button(root, "Hero", {0, 0, 0}, 80, 80, 5)->gameObject();
    auto* item = hero->AddComponent<Draggable>();
    GameObject* dropped = nullptr;
    UIEventListener::Get(slot)->onDrop = [&](GameObject*, GameObject* what) { dropped = what; };

    ASSERT_TRUE(ui.Drag("UI/Hero", {200, 0}, 4));
    EXPECT_EQ(item->starts, 1);
    EXPECT_TRUE(item->released);
    EXPECT_EQ(item->landedOn, slot); // the item itself, on top, is not what it lands on
    EXPECT_EQ(dropped, hero);
    EXPECT_FLOAT_EQ(hero->localPosition().x, 200);
}

// A player's tap reaches the visible part of a half-covered button, fails on a covered one and
// names what covers it; a test's Click still presses whatever lies at the centre.
TEST_F(WidgetTest, ATapFindsTheVisiblePartOfAButtonAndRefusesACoveredOne) {
    Counts under, plate;
    Listen(Button(root, "Under", {0, 0, 0}, 100, 100, 1)->gameObject(), under);
    GameObject* cover = Button(root, "Plate", {0, 30, 0}, 300, 60, 5)->gameObject();
    Listen(cover, plate);
    ASSERT_TRUE(ui.Tap("UI/Under")) << ui.lastError();
    EXPECT_EQ(under.clicks, 1);
    EXPECT_EQ(plate.clicks, 0);

    ASSERT_TRUE(ui.Click("UI/Under"));
    EXPECT_EQ(plate.clicks, 1) << "the centre lies under the plate";

    cover->SetLocalPosition({0, 0, 0});
    Button(root, "Wide", {0, 0, 0}, 300, 300, 6);
    EXPECT_FALSE(ui.Tap("UI/Under"));
    EXPECT_NE(ui.lastError().find("lies under UI/Wide"), std::string::npos) << ui.lastError();
    EXPECT_EQ(under.clicks, 1);

    // A bare text is a place on the screen: whatever lies there takes the tap.
    Label(root, "Hint", "tap anywhere", 9);
    EXPECT_TRUE(ui.Tap("UI/Hint")) << ui.lastError();
}

// A row with an icon of its own at its centre: tapping the row taps the row beside the icon; the
// icon takes the tap only when it covers the whole row.
TEST_F(WidgetTest, ATapOnARowMissesTheIconsInIt) {
    Counts row, icon;
    GameObject* rowGo = Button(root, "Row", {0, -200, 0}, 400, 100, 1)->gameObject();
    Listen(rowGo, row);
    UISprite* iconSprite = Button(rowGo, "Icon", {0, 0, 0}, 80, 80, 2);
    Listen(iconSprite->gameObject(), icon);
    ASSERT_TRUE(ui.Tap("UI/Row")) << ui.lastError();
    EXPECT_EQ(row.clicks, 1);
    EXPECT_EQ(icon.clicks, 0);

    iconSprite->SetDimensions(500, 200);
    ASSERT_TRUE(ui.Tap("UI/Row")) << ui.lastError();
    EXPECT_EQ(icon.clicks, 1);
}
