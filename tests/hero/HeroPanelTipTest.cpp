/*
 * Opens the hero panel on a line-up of three heroes and checks which guide tips are visible and
 * which ids are recorded as seen. The fixture supplies the tip rows and replaces the tips' rule
 * with a lookup in allowed. Paging or choosing the equipment tab adds ids to openBtns, and that
 * list in turn lets later tips appear, so the order of steps within a test matters.
 */
#include "HeroFixture.h"

#include <algorithm>
#include <set>

#include "core/DataPool.h"
#include "core/OwnedService.h"
#include "hero/model/HeroModel.h"
#include "hero/screen/HeroPanel.h"
#include "startup/config/StaticGuideTipPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"

namespace {

// The hero screen's tips; the rule lets through `allowed`.
class HeroPanelTipTest : public HeroTest {
protected:
    HeroPanelTipTest() {
        PushHeroes({Hero(1, 80000001), Hero(2, 10001), Hero(3, 10002)});
        PushLineUp({1, 2, 3, 0, 0, 0});
        pool->hooks.guajiLevel = [] { return 30; };
        if (!pool->openSystemModel) pool->openSystemModel = MakeOwnedService<OpenSystemModel>();
        tables.staticGuideTipPool = std::make_unique<StaticGuideTipPool>();
        for (int id : {93, 109, 113, 114, 124}) {
            StaticGuideTipVo& row = tables.staticGuideTipPool->datapool.emplace_back();
            row.id = id;
            row.desc = "提示" + std::to_string(id);
            row.level = 5;
        }
        // The rule is static, so each fixture installs its own; allowed is read at every call,
        // which lets a test narrow it before Open.
        GuideTipPanel::checkRule = [this](const GuideTipPanel& t) { return allowed.count(t.id) > 0; };
    }
    HeroPanel* Open(int heroIndex) {
        plat::GameObject* go = ui->Create(PANEL_ID::HeroPanel);
        HeroPanel* p = go ? go->GetComponent<HeroPanel>() : nullptr;
        if (p) p->Create(model().GetHero(heroIndex), 1, false, 0);
        Step();
        return p;
    }
    bool Seen(int id) const {
        const auto& seen = pool->openSystemModel->openBtns;
        return std::find(seen.begin(), seen.end(), id) != seen.end();
    }
    // A tip that is absent and one hidden by an inactive parent both count as not shown.
    static bool Shown(HeroPanel* p, int id) {
        GuideTipPanel* tip = GuideTipPanel::Find(p->gameObject(), id);
        return tip && tip->gameObject()->activeInHierarchy();
    }
    std::set<int> allowed{93, 109, 113, 114, 124};
};

} // namespace

// The main role's screen points at the arrows and the equipment tab; paging presses the arrow
// tips, and on the next hero the equipment tip follows once 109 was seen; the tab presses it.
TEST_F(HeroPanelTipTest, ArrowAndEquipmentTipsFollowTheShownHero) {
    HeroPanel* p = Open(1);
    ASSERT_TRUE(p);
    for (int id : {93, 109, 113}) EXPECT_TRUE(Shown(p, id)) << id;
    EXPECT_TRUE(GuideTipPanel::Find(p->btnRight.Get(), 93));
    EXPECT_FALSE(Shown(p, 124)); // waits for tip 70
    EXPECT_FALSE(Shown(p, 114));
    ASSERT_TRUE(driver.Click(p->btnRight->Path()));
    // One click on the right arrow marks the tips of both arrows as seen, 109 on the left one
    // included.
    EXPECT_TRUE(Seen(93) && Seen(109));
    EXPECT_FALSE(Shown(p, 93) || Shown(p, 109));
    ASSERT_FALSE(p->nowHero->isMainRole);
    EXPECT_TRUE(Shown(p, 114));
    p->OnSelect(HeroPanel::kTabEquip);
    // Opening the tab marks 113 as well, though 114 was the equipment tip checked on this hero.
    EXPECT_TRUE(Seen(114) && Seen(113));
    EXPECT_FALSE(Shown(p, 114));
}

TEST_F(HeroPanelTipTest, MainRoleEquipmentTipAfterTip70) {
    // Tip 70 must count as seen before the panel opens; allowing 124 alone keeps the other tips
    // out of the result.
    pool->openSystemModel->openBtns = {70};
    allowed = {124};
    HeroPanel* p = Open(1);
    ASSERT_TRUE(p);
    EXPECT_TRUE(Shown(p, 124));
    EXPECT_FALSE(Shown(p, 113));
    p->OnSelect(HeroPanel::kTabEquip);
    EXPECT_TRUE(Seen(124));
    EXPECT_FALSE(Shown(p, 124));
}
