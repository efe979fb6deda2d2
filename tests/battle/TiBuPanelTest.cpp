#include "BattleFixture.h"

#include "battle/replay/BattlePanel.h"
#include "battle/replay/TiBuPanel.h"
#include "hero/view/HeroStarComponent.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"

using namespace rec;

namespace {

class TiBuPanelTest : public BattleFixture {
protected:
    // A blood-arena record: the attacker has four front reserves (the row holds five icons) and
    // one at the back that shares a template with the front row; the defender none.
    TiBuPanel* Show(int type, int buff = 0, int rebirths0 = 0, int rebirths1 = 0) {
        json record = Record(type, {});
        record["battleLog"]["attacker"]["g"] = rebirths0;
        record["battleLog"]["defencer"]["g"] = rebirths1;
        record["battleLog"]["attackerQqs"] = {Hero(0, 10001, 1), Hero(0, 10002, 1), Hero(0, 10003, 1), Hero(0, 10001, 1)};
        record["battleLog"]["attackerHqs"] = json::array({Hero(0, 10002, 1)});
        record["battleLog"]["attacker"]["f"] = buff;
        BattlePanel* view = Replay(Parse(record));
        Frame();
        return view->tibuPanel.Get();
    }
    static bool Black(const plat::Ref<plat::UITexture>& t) { return t->color() == plat::Color(0, 0, 0, 1); }
};

} // namespace

TEST_F(TiBuPanelTest, ShowsBothSidesAndFillsEmptyIconsWithTheEmptyPicture) {
    TiBuPanel* t = Show(11, 15);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->gameObject()->activeSelf());
    EXPECT_EQ(t->txtName0->text(), "甲");
    EXPECT_EQ(t->txtName1->text(), "乙");
    EXPECT_EQ(t->txtLevel1->text(), "lv.10");
    EXPECT_EQ(t->txtLevel2->text(), "lv.11");
    EXPECT_TRUE(t->groupBuff0->activeSelf());
    EXPECT_EQ(t->txtBuff1->text(), "-15%");
    EXPECT_FALSE(t->groupBuff1->activeSelf());
    ASSERT_EQ(t->camp1qs.size(), 5u);
    EXPECT_EQ(t->camp1qs[4]->texture(), "");
    // A hero that comes in is tinted once, in the front row when both rows hold its template.
    t->ChangeHero({1, 10002, 0});
    EXPECT_TRUE(Black(t->camp1qs[1]));
    EXPECT_FALSE(Black(t->camp1hs[0]));
    t->ChangeHero({3, 10002, 0});
    t->ChangeHero({1, 10001, 0});
    EXPECT_TRUE(Black(t->camp1qs[0]));
    EXPECT_FALSE(Black(t->camp1qs[3]));
}

// Each side's rebirth count picks its badge; a side never reborn shows none, and the next record
// redraws both.
TEST_F(TiBuPanelTest, EachSideShowsItsRebirthStars) {
    const auto badge = [](const plat::Ref<HeroStarComponent>& star) {
        return star && star->tex ? star->tex->texture() : std::string("none");
    };
    TiBuPanel* t = Show(11, 0, 3, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(badge(t->heroStar0), "PicRes/ZhuanSheng/3Z");
    EXPECT_EQ(badge(t->heroStar1), "none");
    t = Show(12, 0, 0, 1);
    EXPECT_EQ(badge(t->heroStar0), "none");
    EXPECT_EQ(badge(t->heroStar1), "PicRes/ZhuanSheng/1Z");
}

TEST_F(TiBuPanelTest, DrawersOpenAndCloseOnlyThroughTheButtonThatFits) {
    TiBuPanel* t = Show(11);
    EXPECT_TRUE(t->boxOpen0->enabled());
    EXPECT_FALSE(t->boxClose0->enabled());
    t->OnClick(t->btnOpen0.Get());
    EXPECT_FALSE(t->boxOpen0->enabled());
    Run(0.5);
    EXPECT_TRUE(t->boxClose0->enabled());
    t->OnClick(t->btnClose0.Get());
    Run(0.5);
    EXPECT_TRUE(t->boxOpen0->enabled());
    EXPECT_FALSE(t->boxClose0->enabled());
}

// An open drawer's 收起 stays clear of its side's rebirth badge, name, level and 替补 button, on
// both sides.
TEST_F(TiBuPanelTest, AnOpenDrawersCloseButtonCoversNothingOfItsSide) {
    TiBuPanel* t = Show(11, 0, 2, 1);
    ASSERT_NE(t, nullptr);
    t->OnClick(t->btnOpen0.Get());
    t->OnClick(t->btnOpen1.Get());
    Run(0.5);
    struct Side {
        plat::GameObject* close;
        HeroStarComponent* badge;
        std::vector<const plat::Widget*> parts;
    } sides[] = {{t->btnClose0.Get(), t->heroStar0.Get(),
                  {t->txtName0.Get(), t->txtLevel1.Get(), t->btnOpen0->GetComponent<plat::Widget>()}},
                 {t->btnClose1.Get(), t->heroStar1.Get(),
                  {t->txtName1.Get(), t->txtLevel2.Get(), t->btnOpen1->GetComponent<plat::Widget>()}}};
    for (const Side& side : sides) {
        SCOPED_TRACE(side.close->name());
        ASSERT_TRUE(side.badge->tex) << "a reborn side shows its badge";
        std::vector<const plat::Widget*> covered = side.parts;
        covered.push_back(side.badge->tex.Get());
        const plat::Rect button = side.close->GetComponent<plat::Widget>()->WorldRect();
        for (const plat::Widget* w : covered) EXPECT_FALSE(button.Overlaps(w->WorldRect())) << w->gameObject()->Path();
    }
}

TEST_F(TiBuPanelTest, TheCampWarHidesTheDrawersAndOtherTypesHideThePanel) {
    TiBuPanel* t = Show(15);
    EXPECT_FALSE(t->btnOpen0->activeSelf());
    EXPECT_FALSE(t->btnOpen1->activeSelf());
    t->OnClick(t->btnOpen0.Get());
    EXPECT_TRUE(t->boxOpen0->enabled());
    TiBuPanel* other = Show(10);
    EXPECT_FALSE(other->gameObject()->activeSelf());
}

// The layers are lifted once: a second call finds them moved already.
TEST_F(TiBuPanelTest, DepthIsRaisedOnce) {
    TiBuPanel* t = Show(11);
    t->pn1->SetDepth(1);
    t->pn2->SetDepth(2);
    t->ChangeDepth(120);
    EXPECT_EQ(t->pn1->depth(), 121);
    EXPECT_EQ(t->pn2->depth(), 122);
    t->ChangeDepth(120);
    EXPECT_EQ(t->pn1->depth(), 121);
}
