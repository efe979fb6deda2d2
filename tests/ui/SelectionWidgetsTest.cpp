/*
 * Checks the tab group, its buttons, a check box and a progress bar by loading small panel
 * templates or building the objects directly. Clicks go through the UI driver, and the callbacks
 * write into lists that the tests compare. What a widget shows is read as letters: s for the
 * selected look, n for the unselected one and d for the disabled one. Frames are stepped by hand,
 * since the widgets hook their clicks in their start step and the bar animates over time.
 */
#include "UiFixture.h"

#include <array>
#include <string>
#include <vector>

#include "platform/widgets/TweenWidth.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "support/LogCapture.h"
#include "ui/panels/PanelLoader.h"
#include "ui/widgets/RateBar.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/widgets/SelfCheckBox.h"

namespace {

// Three look children, each with its own collider (the childClick buttons click them).
std::string Looks() {
    // Gives the children as JSON objects separated by commas but without the surrounding brackets,
    // which the caller adds.
    std::string out;
    for (const char* look : {"select", "noSelect", "disable"}) {
        if (!out.empty()) out += ",";
        out += std::string(R"({ "name": ")") + look + R"(", "layer": 20, "components": [
            { "type": "UISprite", "width": 100, "height": 60, "depth": 2 },
            { "type": "BoxCollider", "size": [100, 60, 0] } ] })";
    }
    return out;
}

// Builds the JSON of one tab. With childClick set, the tab's own collider is left out, so a click
// can land on its looks alone; without it, the tab has a collider of the same size as the looks.
std::string Button(const std::string& name, int index, float x, bool childClick) {
    // The paths to the looks start at the root of the template, so they need the tab's name in
    // front, as in "a/select".
    const std::string p = name + "/";
    return R"({ "name": ")" + name + R"(", "layer": 20, "pos": [)" + std::to_string(x) + R"(, 0, 0], "components": [
        { "type": "SelectBtn", "index": )" + std::to_string(index) + R"(, "childClick": )" + (childClick ? "true" : "false") +
           R"(, "select": ")" + p + R"(select", "noSelect": ")" + p + R"(noSelect", "disable": ")" + p + R"(disable" })" +
           (childClick ? std::string() : R"(, { "type": "BoxCollider", "size": [100, 60, 0] })") + R"( ],
        "children": [ )" + Looks() + " ] }";
}

class SelectGroupTest : public UiTest {
protected:
    // The four tabs have indexes 0 to 3 in the order of the list, and d is the one clicked through
    // its looks. All three callbacks write into one list, so a test sees which of them ran and
    // with which index. The final Step runs the start hooks, without which no click would be
    // heard.
    SelectGroupTest() {
        files["Test/Tabs"] = R"({ "format": 1, "root": { "name": "Tabs", "layer": 20, "components": [
            { "type": "UIPanel", "depth": 0 },
            { "type": "SelectGroup", "selects": ["a:SelectBtn", "b:SelectBtn", "c:SelectBtn", "d:SelectBtn"] } ],
            "children": [ )" + Button("a", 0, -300, false) + "," + Button("b", 1, -100, false) + "," +
                             Button("c", 2, 100, false) + "," + Button("d", 3, 300, true) + " ] } }";
        tabs = PanelLoader::Instantiate("Test/Tabs", center);
        group = tabs->GetComponent<SelectGroup>();
        group->callBack = CallBackFunctionWithInt::Keyed(this, 1, [this](int i) { calls.push_back("select " + std::to_string(i)); });
        group->callBackDisable = CallBackFunctionWithInt::Keyed(this, 2, [this](int i) { calls.push_back("disable " + std::to_string(i)); });
        group->callBackReclick = CallBackFunctionWithInt::Keyed(this, 3, [this](int i) { calls.push_back("reclick " + std::to_string(i)); });
        Step();
    }

    // The name must be one of the template's tabs, since the result of Find is used without a
    // check.
    SelectBtn* Btn(const std::string& name) { return tabs->Find(name)->GetComponent<SelectBtn>(); }
    // Which looks show: s(elect), n(oSelect), d(isable).
    std::string Shown(const std::string& name) {
        std::string out;
        SelectBtn* b = Btn(name);
        if (b->select->activeSelf()) out += 's';
        if (b->noSelect->activeSelf()) out += 'n';
        if (b->disable->activeSelf()) out += 'd';
        return out;
    }
    std::string AllShown() { return Shown("a") + " " + Shown("b") + " " + Shown("c") + " " + Shown("d"); }
    // Tab d has to be clicked on a look that is showing. This uses noSelect, so it works for d
    // while d is neither selected nor disabled.
    bool ClickTab(const std::string& name) {
        const std::string path = "UIRoot/Center/Tabs/" + name + (Btn(name)->childClick ? "/noSelect" : "");
        return driver.Click(path);
    }

    plat::GameObject* tabs = nullptr;
    SelectGroup* group = nullptr;
    std::vector<std::string> calls;
};

TEST_F(SelectGroupTest, StartingHooksOnlyAndSetIndexSelectsWithoutCallingBack) {
    EXPECT_EQ(AllShown(), "snd snd snd snd"); // the template's looks, untouched
    // Selecting switches the s and n looks but leaves d as it was. The template shows all three
    // looks, so b goes from "snd" to "sd" and the others to "nd".
    group->SetIndex(1);
    EXPECT_EQ(AllShown(), "nd sd nd nd");
    EXPECT_TRUE(Btn("b")->ifSel);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SelectGroupTest, ClickRulesDependOnSelectionThenEnable) {
    struct Case {
        const char* name;
        const char* clicked;
        bool clickedEnabled;
        std::string call;
        int nowSelect;
        std::string shown;
    };
    // Tab b (index 1) is selected before each click; looks after SetIndex(1) are "n s n n" plus
    // the disable look of a disabled tab.
    const std::vector<Case> cases = {
        {"other enabled tab", "c", true, "select 2", 2, "n n s n"},
        {"selected tab again", "b", true, "reclick 1", 1, "n s n n"},
        {"selected tab while disabled", "b", false, "reclick 1", 1, "n d n n"},
        {"other disabled tab", "c", false, "disable 2", 1, "n s d n"},
        {"child-look tab", "d", true, "select 3", 3, "n n n s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Enabling every tab clears the disabled look left by the template or by the case before.
        // SetIndex(1) then gives the same start for each case, "n s n n".
        for (const char* n : {"a", "b", "c", "d"}) Btn(n)->SetEnable(true);
        group->SetIndex(1);
        // This comes after SetIndex so that it has the last word on the looks. Disabling the
        // selected b replaces its s with d, which gives "n d n n".
        Btn(c.clicked)->SetEnable(c.clickedEnabled);
        const std::string before = Shown("a") + " " + Shown("b") + " " + Shown("c") + " " + Shown("d");
        calls.clear();
        ASSERT_TRUE(ClickTab(c.clicked)) << driver.lastError();
        EXPECT_EQ(calls, std::vector<std::string>{c.call});
        EXPECT_EQ(group->nowSelect, c.nowSelect);
        EXPECT_EQ(AllShown(), c.shown);
        // Reclicks and clicks on a disabled tab leave index 1 selected, so the looks must equal
        // the snapshot taken just before the click.
        if (c.nowSelect == 1) {
            EXPECT_EQ(AllShown(), before); // nothing redrawn
        }
    }
}

TEST_F(SelectGroupTest, AnIndexNoButtonHasSelectsNoneUntilATabIsClicked) {
    // The index is stored without being matched to a tab, so nowSelect reads 9 while every tab
    // shows its unselected look. A later click on a differs from 9 and counts as an ordinary
    // selection.
    group->SetIndex(9);
    EXPECT_EQ(group->nowSelect, 9);
    EXPECT_EQ(AllShown(), "nd nd nd nd");
    ASSERT_TRUE(ClickTab("a")) << driver.lastError();
    EXPECT_EQ(calls, std::vector<std::string>{"select 0"});
    EXPECT_EQ(AllShown(), "sd nd nd nd");
}

TEST_F(SelectGroupTest, ButtonsSharingAnIndexLightUpTogether) {
    // Tabs are matched by their index field and not by their place in the list, so b and c both
    // answer to 1 and nothing answers to 2.
    Btn("c")->index = 1;
    group->SetIndex(1);
    EXPECT_EQ(AllShown(), "nd sd sd nd");
}

TEST_F(SelectGroupTest, ChildLookButtonsHookTheirLooksNotTheirOwnObject) {
    plat::GameObject* d = tabs->Find("d");
    auto* own = d->GetComponent<plat::UIEventListener>();
    // A listener on the tab itself is allowed as long as no click is hooked to it. Each of the
    // three looks has to carry the hook, as which one is showing changes with the state.
    EXPECT_TRUE(own == nullptr || !own->onClick);
    for (const char* look : {"select", "noSelect", "disable"})
        EXPECT_TRUE(d->Find(look)->GetComponent<plat::UIEventListener>()->onClick) << look;
}

TEST_F(SelectGroupTest, ExitStartTakesOverRunTimeButtonsInListOrder) {
    // The new list replaces the template's four tabs. SetIndex(2) lights c because its index field
    // is 2, although it stands first in the list, and a reports 0 although it stands second.
    group->ExitStart({Btn("c"), Btn("a")});
    ASSERT_EQ(group->selects.size(), 2u);
    EXPECT_EQ(group->selects[0].Get(), Btn("c"));
    EXPECT_EQ(group->nowSelect, 0); // untouched until the panel sets it
    group->SetIndex(2);
    EXPECT_EQ(AllShown(), "nd snd sd snd"); // b and d are no longer the group's
    ASSERT_TRUE(ClickTab("a")) << driver.lastError();
    EXPECT_EQ(calls, std::vector<std::string>{"select 0"});
}

TEST_F(SelectGroupTest, SetSelectEnabledTouchesOnlyTheComponentFlags) {
    // Selecting a gives "sd nd nd nd", and disabling c then leaves it with "d" alone.
    group->SetIndex(0);
    Btn("c")->SetEnable(false);
    // This clears the component's own enabled flag, which is separate from the tab's Enable state.
    // The looks do not change, and b, whose Enable state is still on, can be selected by a click.
    group->SetSelectEnabled(false);
    for (const char* n : {"a", "b", "c", "d"}) EXPECT_FALSE(Btn(n)->enabled()) << n;
    EXPECT_FALSE(Btn("c")->Enable());
    EXPECT_EQ(AllShown(), "sd nd d nd");
    ASSERT_TRUE(ClickTab("b")) << driver.lastError(); // the hooks stay
    EXPECT_EQ(calls, std::vector<std::string>{"select 1"});
}

TEST_F(SelectGroupTest, AClickOutsideAnyButtonIsLoggedAndChangesNothing) {
    testsupport::LogCapture log;
    // The panel root has no tab button on it, so the group cannot tell an index. It logs that and
    // calls nothing back.
    group->BtnClick(tabs);
    EXPECT_TRUE(log.Contains("belongs to no tab button"));
    EXPECT_TRUE(calls.empty());
}

TEST(SelectBtnTest, EnableAndSelectChangeShowTheRightLooks) {
    struct Case {
        bool ifSel;
        bool enable;
        const char* shownAfterEnable;
    };
    // Disabling hides both other looks whatever the selection, so the last two cases show "d".
    // Enabling shows s or n according to ifSel, which SetEnable reads but does not change.
    for (const Case& c : {Case{true, true, "s"}, Case{false, true, "n"}, Case{true, false, "d"}, Case{false, false, "d"}}) {
        // The root lives for one round of the loop and owns the looks added to it, so the plain
        // pointers in the array are good until the round ends.
        plat::GameObject root("b");
        std::array<plat::GameObject*, 3> looks{};
        SelectBtn* b = root.AddComponent<SelectBtn>();
        const char* names[] = {"select", "noSelect", "disable"};
        for (int i = 0; i < 3; ++i) looks[i] = root.AddChild(plat::GameObject::NewInert(names[i]));
        b->select = looks[0];
        b->noSelect = looks[1];
        b->disable = looks[2];
        b->ifSel = c.ifSel;
        b->SetEnable(c.enable);
        std::string shown;
        // Indexing the text "snd" picks the letter that belongs to the look at the same place in
        // the array.
        for (int i = 0; i < 3; ++i)
            if (looks[i]->activeSelf()) shown += "snd"[i];
        EXPECT_EQ(shown, c.shownAfterEnable);
        EXPECT_EQ(b->ifSel, c.ifSel);
        // SelectChange ignores Enable and leaves disable alone.
        b->SelectChange(!c.ifSel);
        EXPECT_EQ(looks[0]->activeSelf(), !c.ifSel);
        EXPECT_EQ(looks[1]->activeSelf(), c.ifSel);
        EXPECT_EQ(looks[2]->activeSelf(), !c.enable);
    }
}

TEST(SelectBtnTest, MissingLooksAreSkipped) {
    plat::GameObject root("b");
    SelectBtn* b = root.AddComponent<SelectBtn>();
    plat::GameObject* sel = root.AddChild(plat::GameObject::NewInert("select"));
    // The noSelect and disable looks stay unset, so each call below has to pass over them while
    // still switching the one that exists.
    b->select = sel;
    b->SelectChange(false);
    EXPECT_FALSE(sel->activeSelf());
    b->SetEnable(false);
    b->SetEnable(true);
    // Going through disabled and back does not bring a selection that was not there.
    EXPECT_FALSE(b->ifSel);
}

class SelfCheckBoxTest : public UiTest {
protected:
    // The template holds a ticked state with the tag 42, while its looks start as "sd". The
    // callbacks are set before Step, which runs the box's start.
    SelfCheckBoxTest() {
        files["Test/Box"] = R"({ "format": 1, "root": { "name": "Box", "layer": 20, "components": [
            { "type": "UIPanel", "depth": 0 },
            { "type": "SelfCheckBox", "value": 42, "selected": true, "select": "select", "noSelect": "noSelect", "disable": "disable" },
            { "type": "BoxCollider", "size": [60, 60, 0] } ],
            "children": [ { "name": "select" }, { "name": "noSelect", "active": false }, { "name": "disable" } ] } })";
        go = PanelLoader::Instantiate("Test/Box", center);
        box = go->GetComponent<SelfCheckBox>();
        box->callback = CallBackFunctionWithInt::Keyed(this, 1, [this](int v) { got.push_back(v); });
        box->disableCallback = CallFunction::Keyed(this, 2, [this] { ++disabledClicks; });
        Step();
    }
    std::string Shown() const {
        std::string out;
        if (go->Find("select")->activeSelf()) out += 's';
        if (go->Find("noSelect")->activeSelf()) out += 'n';
        if (go->Find("disable")->activeSelf()) out += 'd';
        return out;
    }
    bool Click() { return driver.Click("UIRoot/Center/Box"); }

    plat::GameObject* go = nullptr;
    SelfCheckBox* box = nullptr;
    std::vector<int> got;
    int disabledClicks = 0;
};

TEST_F(SelfCheckBoxTest, StartsUntickedLookingWhateverItHolds) {
    // The state and the look disagree until someone writes the state. A screen that wants the tick
    // to be seen has to call SetSelected after the start.
    EXPECT_TRUE(box->Selected()); // as the template said, but not shown
    EXPECT_EQ(Shown(), "n");
}

TEST_F(SelfCheckBoxTest, AClickFlipsTheStateAndPassesTheTagNotTheState) {
    // Writing the state first brings it into line with the look, so the first click goes from
    // unticked to ticked.
    box->SetSelected(false);
    ASSERT_TRUE(Click()) << driver.lastError();
    EXPECT_TRUE(box->Selected());
    EXPECT_EQ(Shown(), "s");
    ASSERT_TRUE(Click()) << driver.lastError();
    EXPECT_FALSE(box->Selected());
    EXPECT_EQ(Shown(), "n");
    // Both clicks pass 42, the value from the template, whichever way the box flipped. A handler
    // that needs the new state has to ask Selected().
    EXPECT_EQ(got, (std::vector<int>{42, 42}));
}

TEST_F(SelfCheckBoxTest, WritingSelectedNeverCallsBack) {
    box->SetSelected(true);
    box->SetSelected(false);
    box->SetSelected(true);
    // The look follows each write, yet the callback list stays empty. A screen can therefore set
    // the box from its data without setting off its own handler.
    EXPECT_EQ(Shown(), "s");
    EXPECT_TRUE(got.empty());
}

TEST_F(SelfCheckBoxTest, ADisabledBoxReportsTheClickAndKeepsItsState) {
    box->SetSelected(true);
    box->SetEnable(false);
    EXPECT_EQ(Shown(), "d");
    // The click is still noticed while disabled: it goes to disableCallback in place of the normal
    // callback, and the tick is not flipped.
    ASSERT_TRUE(Click()) << driver.lastError();
    EXPECT_EQ(disabledClicks, 1);
    EXPECT_TRUE(box->Selected());
    EXPECT_TRUE(got.empty());
    box->SetSelected(false); // the tick look shows beside the disable look
    EXPECT_EQ(Shown(), "nd");
    // Enabling draws from the stored state again, which removes the disabled look and leaves n.
    box->SetEnable(true);
    EXPECT_EQ(Shown(), "n");
}

class RateBarTest : public UiTest {
protected:
    RateBarTest() {
        plat::GameObject* go = runtime().Create("Rate", center);
        rate = go->AddComponent<RateBar>();
        fill = runtime().Create("bar", go)->AddComponent<plat::UISprite>();
        label = runtime().Create("txt", go)->AddComponent<plat::UILabel>();
        rate->bar = fill;
        rate->txt = label;
        // Starting at 100, neither empty nor full, lets the animation test see that the bar sets
        // off from its current width.
        fill->SetWidth(100);
        Step();
    }
    RateBar* rate = nullptr;
    plat::UISprite* fill = nullptr;
    plat::UILabel* label = nullptr;
};

TEST_F(RateBarTest, UpdateViewNowSetsWidthAndLabelAtOnce) {
    // The width is 720 * now / total, held between 0 and 720: 1/3 gives 240 and 15/10 stops at
    // 720. A total of 0 or -3 is taken as 1, which also avoids a division by zero, so 4/0 is full
    // and reads "4/1". The label shows the corrected total but the uncorrected count, as in
    // "-2/10".
    struct Case {
        int now, total;
        int width;
        const char* text;
    };
    const std::vector<Case> cases = {
        {1, 3, 240, "1/3"},   {5, 10, 360, "5/10"}, {15, 10, 720, "15/10"}, // capped at full
        {4, 0, 720, "4/1"},   {4, -3, 720, "4/1"},  {0, 1, 0, "0/1"},       // totals below 2 count as 1
        {1, 1, 720, "1/1"},   {-2, 10, 0, "-2/10"},                          // no width below zero
    };
    for (const Case& c : cases) {
        rate->UpdateViewNow(c.now, c.total);
        EXPECT_EQ(fill->width(), c.width) << c.now << "/" << c.total;
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(rate->total, c.total > 1 ? c.total : 1);
    }
    // No animation component was added by any of these calls, so nothing is left to change the
    // width in later frames.
    EXPECT_EQ(fill->gameObject()->GetComponent<plat::TweenWidth>(), nullptr);
}

TEST_F(RateBarTest, UpdateViewAnimatesFromTheCurrentWidthOverAThirdOfASecond) {
    rate->UpdateView(5, 10);
    // The label jumps to its new text at once while the width is still moving.
    EXPECT_EQ(label->text(), "5/10");
    AdvanceTime(0.15);
    EXPECT_NEAR(fill->width(), 230, 10); // halfway from 100 to 360
    AdvanceTime(0.2);
    EXPECT_EQ(fill->width(), 360);
    // Add and Delete work on the stored count with the total unchanged: 5 + 5 gives 10/10 and 720,
    // then 10 - 8 gives 2/10 and 144.
    rate->Add(5);
    AdvanceTime(0.4);
    EXPECT_EQ(fill->width(), 720);
    EXPECT_EQ(label->text(), "10/10");
    rate->Delete(8);
    AdvanceTime(0.4);
    EXPECT_EQ(fill->width(), 144);
    EXPECT_EQ(label->text(), "2/10");
}

TEST_F(RateBarTest, ZeroEmptiesTheBarAtOnceEvenMidAnimation) {
    rate->UpdateView(10, 10);
    AdvanceTime(0.1);
    // The bar is on its way from 100 to 720 here. An animation left running would write its own
    // width over the 0 in the next frame, so it has to be removed as well.
    rate->UpdateView(0, 10);
    EXPECT_EQ(fill->width(), 0);
    EXPECT_EQ(label->text(), "0/10");
    AdvanceTime(0.5);
    EXPECT_EQ(fill->width(), 0); // the running animation went with it
    EXPECT_EQ(fill->gameObject()->GetComponent<plat::TweenWidth>(), nullptr);
    // With the old animation component gone, a new one has to be made, and it ends at 720 * 3 / 10
    // = 216.
    rate->UpdateView(3, 10); // and a later one starts afresh from 0
    AdvanceTime(0.4);
    EXPECT_EQ(fill->width(), 216);
}

} // namespace
