// The city map's buttons against the map's drag clamps: every button comes fully into view
// somewhere between the two ends, and each tutorial scroll shows the button its tip sits on.
#include "HubFixture.h"

#include <set>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hub/MainPanel.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/GuideTipPanel.h"

namespace {

class CityMapReachTest : public HubTest {
protected:
    void EnterCity() {
        StartScene();
        EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMainPanel, 2);
        Step();
        AdvanceTime(1.0); // the map's opening tween
        ASSERT_TRUE(main()->ifMapTwFinish);
    }
    plat::GameObject* Map() const { return Find("zhuchengGroup/scroller/map"); }
    // The map's buttons: its colliders other than the drag surface.
    std::vector<plat::GameObject*> Buttons() const {
        std::vector<plat::GameObject*> out;
        for (const auto& child : Map()->children())
            if (child->GetComponent<plat::BoxCollider>() && child->name() != "dragBg") out.push_back(child.get());
        return out;
    }
    // The button and its caption lie wholly inside the map's visible window.
    bool InView(plat::GameObject* btn) const {
        const plat::Rect view = main()->scroller->WorldClipRect();
        auto inside = [&](plat::GameObject* go) {
            const plat::Widget* w = go ? go->GetComponent<plat::Widget>() : nullptr;
            if (!w) return true;
            const plat::Rect r = w->WorldRect();
            return r.x >= view.x && r.xMax() <= view.xMax() && r.y >= view.y && r.yMax() <= view.yMax();
        };
        return inside(btn) && inside(btn->Find("wenzi"));
    }
    void Drag(float dx) { main()->OnBtnDrag(Find("zhuchengGroup/scroller/map/dragBg"), {dx, 0}); }
};

TEST_F(CityMapReachTest, EveryButtonComesIntoViewBetweenTheTwoEnds) {
    EnterCity();
    const std::vector<plat::GameObject*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 23u);
    std::set<std::string> seen;
    auto look = [&] {
        for (plat::GameObject* b : buttons)
            if (InView(b)) seen.insert(b->name());
    };
    Drag(5000); // the left end
    ASSERT_FLOAT_EQ(main()->scroller->clipOffset().x, -664);
    look();
    while (main()->scroller->clipOffset().x < 1434) {
        Drag(-20); // less than a button's width a step
        look();
    }
    for (plat::GameObject* b : buttons) EXPECT_TRUE(seen.count(b->name())) << b->name() << " never fully in view";
}

TEST_F(CityMapReachTest, EachTutorialScrollShowsItsButton) {
    int showing = 0;
    GuideTipPanel::checkRule = [&showing](const GuideTipPanel& t) { return t.id == showing; };
    EnterCity();
    const std::vector<GuideTipPanel*> tips = Map()->GetComponentsInChildren<GuideTipPanel>(true);
    ASSERT_GE(tips.size(), 16u);
    for (GuideTipPanel* tip : tips) {
        plat::GameObject* btn = tip->gameObject()->parent();
        SCOPED_TRACE(btn->name() + " tip " + std::to_string(tip->id));
        Drag(5000); // from the left end each time
        showing = tip->id;
        main()->GuideScroll();
        AdvanceTime(1.0);
        EXPECT_TRUE(InView(btn));
    }
    showing = 0;
}

} // namespace
