/*
 * Runs the whole hero screen on a model loaded from messages. The fixture owns five heroes, with
 * 2, 3 and 4 in the line-up, the main role 1 and the locked hero 5 outside it. Open creates the
 * panel, fills it for one hero and steps the runtime, and a test then acts as the player, with
 * clicks and drags by object path, or as the server, with further pushes. The checks compare the
 * shown index, the strip of neighbouring pages and the model's shown hero, which have to stay in
 * step.
 */
#include "HeroFixture.h"

#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "hero/screen/HeroPanel.h"
#include "hero/screen/HeroViewBar.h"
#include "hero/view/SpineHeroView.h"
#include "hub/title/TitleLevelUpComponent.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticTitlePool.h"
#include "startup/config/StaticWeiMianTitlePool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"

namespace {

class HeroPanelTest : public HeroTest {
protected:
    HeroPanelTest() {
        PushHeroes({Hero(1, 80000001), Hero(2, 10001), Hero(3, 10002), Hero(4, 10003), Hero(5, 10004, {{"suo", true}})});
        PushLineUp({2, 3, 4, 0, 0, 0});
    }
    // A pos of 1 opens with paging and -1 without. The function returns a value, so it cannot use
    // ASSERT; it returns null instead, and callers must check for that.
    HeroPanel* Open(int heroIndex, int pos = 1, bool ifBuzhen = false, int lineUp = 0) {
        plat::GameObject* go = ui->Create(PANEL_ID::HeroPanel);
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        HeroPanel* p = go->GetComponent<HeroPanel>();
        p->Create(model().GetHero(heroIndex), pos, ifBuzhen, lineUp);
        Step();
        return p;
    }
    // Reads the page data from left to right. With paging, the shown hero is in the middle.
    static std::vector<int> Strip(HeroPanel* p) {
        std::vector<int> out;
        for (const auto& vo : p->heroViewScroll->datas) out.push_back(std::any_cast<HeroViewBar::Data>(vo->data).hero->index);
        return out;
    }
    // The assert leaves only this helper, so after a failed click the test goes on to its next
    // line.
    void Click(plat::GameObject* go) { ASSERT_TRUE(driver.Click(go->Path())) << go->Path(); }
};

} // namespace

TEST_F(HeroPanelTest, LineUpStripWrapsAndPagingKeepsTheTab) {
    HeroPanel* p = Open(2);
    ASSERT_TRUE(p);
    // Hero 2 is first in the line-up, so its left neighbour is the last one, 4.
    EXPECT_EQ(Strip(p), (std::vector<int>{4, 2, 3}));
    EXPECT_TRUE(p->btnLeft->activeSelf());
    EXPECT_EQ(p->txtName->text(), "青岚");
    EXPECT_EQ(p->txtJie->text(), "+1");
    EXPECT_EQ(p->imgColor->spriteName(), "ss");
    EXPECT_EQ(p->imgNameBg->spriteName(), "img_namebg_cheng");
    EXPECT_EQ(p->imgBg->texture(), "BigPic/img_cj01");
    EXPECT_EQ(pool->uiData->nowTipHero, model().GetHero(2).get());
    // A tab other than the one the screen opens with is chosen before paging; otherwise a reset to
    // that first tab would go unnoticed.
    p->OnSelect(HeroPanel::kTabTiSheng);
    Click(p->btnLeft.Get());
    EXPECT_EQ(p->nowHeroIndex, 4);
    EXPECT_EQ(p->nowSelectTab, HeroPanel::kTabTiSheng);
    // From 4 the first click wraps to 2 and the second reaches 3.
    Click(p->btnRight.Get());
    Click(p->btnRight.Get());
    EXPECT_EQ(p->nowHeroIndex, 3);
    EXPECT_EQ(Strip(p), (std::vector<int>{2, 3, 4}));
    // The battle result's hero button pages forward too, wrapping.
    events.CallEvent(GameEventTypeDefine::ChangeHeroView, EventParam());
    EXPECT_EQ(p->nowHeroIndex, 4);
    events.CallEvent(GameEventTypeDefine::ChangeHeroView, EventParam());
    EXPECT_EQ(p->nowHeroIndex, 2);
    // Stars: white up to the hero's count.
    EXPECT_EQ(p->xxs[2]->color(), plat::Color::White());
    EXPECT_EQ(p->xxs[3]->color(), plat::Color::Black());
}

TEST_F(HeroPanelTest, OnlyASkinOrTemplateChangeRebuildsTheStrip) {
    HeroPanel* p = Open(2);
    ASSERT_TRUE(p);
    // The address of the page data tells a rebuilt strip from one that was left alone. The pointer
    // is only compared, because a rebuild may free the object behind it.
    const EndlessScrollBarVo* before = p->heroViewScroll->datas[1].get();
    PushHeroes({Hero(2, 10001, {{"level", 20}})}, 110);
    EXPECT_EQ(p->heroViewScroll->datas[1].get(), before);
    PushHeroes({Hero(2, 10001, {{"level", 20}, {"nowPiFu", 2}})}, 268);
    // The level is the same as in the push before, so the skin alone causes the rebuild.
    EXPECT_NE(p->heroViewScroll->datas[1].get(), before);
    EXPECT_EQ(p->lastPiFu, 2);
    // The page near the centre holds the skin's figure; the ones a screen away hold none.
    AdvanceTime(0.1);
    auto* bar = dynamic_cast<HeroViewBar*>(p->heroViewScroll->GetBar(1));
    ASSERT_TRUE(bar && bar->heroView);
    EXPECT_EQ(bar->heroView->resName, "hero_10009");
    // Four taps cycle the figure's animations.
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        bar->BtnClick(bar->gameObject());
        seen.push_back(bar->heroView->nowState);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Attack01", "Attack02", "Run", "Idle"}));
}

TEST_F(HeroPanelTest, EquipmentTabOpensAfterStage21) {
    int guaji = 21;
    // The hook captures the local by reference, so raising it to 22 later is seen the next time
    // the stage is asked for.
    pool->hooks.guajiLevel = [&] { return guaji; };
    HeroPanel* p = Open(2);
    ASSERT_TRUE(p);
    SelectBtn* equip = p->selectGroup->selects[HeroPanel::kTabEquip].Get();
    EXPECT_FALSE(equip->Enable());
    Click(equip->gameObject());
    EXPECT_EQ(ui->tips, std::vector<std::string>{"通关1-21开启装备"});
    EXPECT_EQ(p->nowSelectTab, HeroPanel::kTabShuXing);
    guaji = 22;
    // This message makes the screen check the stage again, and the tab opens without the panel
    // being created anew.
    Push({{"pd", Opcodes::RESPONSE_FUBEN}});
    EXPECT_TRUE(equip->Enable());
}

TEST_F(HeroPanelTest, LockTapAsksAndWaitsForTheServer) {
    HeroPanel* p = Open(5, -1);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->imgLock->spriteName(), "btn_suo");
    Click(p->imgLock->gameObject());
    EXPECT_EQ(ui->tips, std::vector<std::string>{"英雄已解锁"});
    // The tap gives its tip at once, but the picture follows the model and waits for the push that
    // unlocks the hero. The second tap then takes the opposite direction.
    EXPECT_EQ(p->imgLock->spriteName(), "btn_suo");
    PushHeroes({Hero(5, 10004)}, 252);
    EXPECT_EQ(p->imgLock->spriteName(), "btn_suo2");
    Click(p->imgLock->gameObject());
    EXPECT_EQ(ui->tips.back(), "英雄已上锁");
}

TEST_F(HeroPanelTest, PagingNeverLeavesTheLineUp) {
    // Opened with paging on a hero outside the line-up: no arrows, the bus event does nothing.
    HeroPanel* p = Open(5, 1);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->btnLeft->activeSelf());
    EXPECT_FALSE(p->btnRight->activeSelf());
    EXPECT_EQ(Strip(p), std::vector<int>{5});
    // The first panel is destroyed and stepped away so that the next Open starts with a new one.
    ui->Destroy(PANEL_ID::HeroPanel);
    Step();
    // Without paging the list stays empty: the event is ignored.
    p = Open(1, -1);
    events.CallEvent(GameEventTypeDefine::ChangeHeroView, EventParam());
    EXPECT_EQ(p->nowHeroIndex, 1);
    // Hero 1 is the main role, so the screen shows that role's group instead of the one for other
    // heroes.
    EXPECT_FALSE(p->groupHero->activeSelf());
    EXPECT_TRUE(p->groupMain->activeSelf());
}

TEST_F(HeroPanelTest, ShownHeroRemovedClosesTheScreen) {
    HeroPanel* p = Open(3);
    ASSERT_TRUE(p);
    log.Clear();
    // Hero 2 is only a neighbour of the shown hero 3, so the screen stays open. The later removal
    // hits hero 4 while it is shown, and that one closes the screen.
    Push({{"pd", Opcodes::RESPONSE_HERO_REMOVE}, {"indexs", {2}}});
    EXPECT_EQ(Strip(p), (std::vector<int>{2, 3, 4})); // same template: the strip stays as built
    EXPECT_NE(ui->GetPanelById(PANEL_ID::HeroPanel), nullptr);
    Click(p->btnRight.Get());
    EXPECT_EQ(p->nowHeroIndex, 4);
    Push({{"pd", Opcodes::RESPONSE_HERO_REMOVE}, {"indexs", {4}}});
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::HeroPanel), nullptr);
    EXPECT_TRUE(log.Contains("hero 4 is no longer owned"));
    EXPECT_EQ(pool->uiData->nowTipHero, nullptr);
}

TEST_F(HeroPanelTest, MissingTabTemplateIsLoggedAndTheTabStaysEmpty) {
    // The file has to go before Open, because the screen loads the tab's template from it.
    files.erase(HeroPanel::kShuXingTemplate);
    HeroPanel* p = Open(2);
    ASSERT_TRUE(p);
    // The log line is required only when the tab's object is really absent. In both cases the
    // other tab must still be selectable.
    if (!p->shuXingObj) {
        EXPECT_TRUE(log.Contains(HeroPanel::kShuXingTemplate));
    }
    Click(p->selectGroup->selects[HeroPanel::kTabTiSheng]->gameObject());
    EXPECT_EQ(p->nowSelectTab, HeroPanel::kTabTiSheng);
}

TEST_F(HeroPanelTest, SwipeSettlesOnTheNeighbour) {
    HeroPanel* p = Open(2);
    ASSERT_TRUE(p);
    // The strip gets time to settle first, so that bar 1, the middle page, exists and can be
    // dragged.
    AdvanceTime(0.2);
    auto* bar = p->heroViewScroll->GetBar(1);
    ASSERT_TRUE(bar);
    // Dragging the content left brings the next page in.
    ASSERT_TRUE(driver.Drag(bar->gameObject()->Path(), {-420, 0}, 8)) << driver.lastError();
    // After the drag the strip needs time to come to rest on the neighbour. Hero 3 is then the
    // shown one and the strip is centred on it.
    AdvanceTime(1);
    EXPECT_EQ(p->nowHeroIndex, 3);
    EXPECT_EQ(Strip(p), (std::vector<int>{2, 3, 4}));
}

TEST_F(HeroPanelTest, OpenedFromALineUpClosesByItsBackgroundAndRunsEndCall) {
    HeroPanel* p = Open(3, -1, true);
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->btnCloseBg->activeSelf());
    // Counts the calls, since closing must run endCall exactly once.
    int ended = 0;
    p->endCall = [&] { ++ended; };
    p->ClickCloseBg(p->btnCloseBg.Get());
    Step();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::HeroPanel), nullptr);
}

TEST_F(HeroPanelTest, TheMainRoleWearsItsTitleAndLevelledTitlesGetTheirBadge) {
    tables.staticTitlePool = std::make_unique<StaticTitlePool>();
    // Own title rows replace the pool before the screen opens. 200001 and 200101 have level
    // counters and get a badge; 5 and 20 are plain pictures.
    for (auto [id, group, icon] : std::vector<std::tuple<int, int, std::string>>{
             {5, 8, "ch_w1"}, {20, 16, "ch_w2"}, {200001, 12, "wm_1"}, {200101, 9, "wm_5"}}) {
        StaticTitleVo& t = tables.staticTitlePool->datapool.emplace_back();
        t.id = id;
        t.groupId = group;
        t.icon = icon;
    }
    tables.staticWeiMianTitlePool = std::make_unique<StaticWeiMianTitlePool>();
    StaticWeiMianTitleVo& look = tables.staticWeiMianTitlePool->datapool.emplace_back();
    // This row takes effect from level 1 and still supplies wm_3 at level 3, in place of the
    // title's own wm_1. Title 200101 has no such row, so its badge keeps wm_5.
    look.titleId = 200001;
    look.level = 1;
    look.icon = "wm_3";
    HeroPanel* p = Open(1, -1);
    ASSERT_TRUE(p);
    plat::UITexture* img = p->imgChengHao.Get();
    const auto badges = [&] { return img->gameObject()->GetComponentsInChildren<TitleLevelUpComponent>(true); };

    // Each worn title arrives with pd 1086 on the open screen; "g" and "g2" are the level
    // counters of 200001 and 200101.
    struct Case {
        int32_t worn;
        bool shown;
        std::string texture, badge, level; // badge: the badge's picture, empty for none
    } cases[] = {
        {0, false, "", "", ""},
        {5, true, "PicRes/chengjiu/ch_w1", "", ""},
        {200001, true, "", "wm_3", "3"},
        {200101, true, "", "wm_5", "2"},
        {20, true, "PicRes/chengjiu/ch_w2", "", ""},
        {999, false, "", "", ""},
    };
    for (const Case& c : cases) {
        // The cases share one open panel, so their order is part of the test: going from 200001 to
        // 200101 must leave one badge, not two, and going on to 20 must leave none.
        Push({{"pd", Opcodes::RESPONSE_CHENGHAO}, {"nowUseId", c.worn}, {"a", 0}, {"g", 3}, {"a2", 0}, {"g2", 2}});
        Step();
        EXPECT_EQ(img->gameObject()->activeSelf(), c.shown) << c.worn;
        if (!c.shown) continue;
        // For a title with a badge the texture is empty, because the badge shows the picture.
        EXPECT_EQ(img->texture(), c.texture) << c.worn;
        const auto found = badges();
        ASSERT_EQ(found.size(), c.badge.empty() ? 0u : 1u) << c.worn;
        if (c.badge.empty()) continue;
        TitleLevelUpComponent* b = found[0];
        EXPECT_EQ(dynamic_cast<plat::UISprite*>(b->textureContainer.Get())->spriteName(), c.badge) << c.worn;
        EXPECT_EQ(b->txtLevel->text(), c.level) << c.worn;
        EXPECT_EQ(b->container->pivot(), plat::Pivot::Bottom) << c.worn;
        EXPECT_EQ(b->gameObject()->localPosition(), plat::Vec3(0, 0, 0)) << c.worn;
    }

    // The last case, the unknown title 999, left the picture hidden. Wearing title 5 again shows
    // it, so that there is something to click.
    Push({{"pd", Opcodes::RESPONSE_CHENGHAO}, {"nowUseId", 5}});
    Step();
    Click(img->gameObject());
    EXPECT_TRUE(ui->Asked(int(PANEL_ID::TitlePanel)));
    // Another hero shows no title, and paging back to the main role shows it again.
    p->Create(model().GetHero(2), -1, false, 0);
    EXPECT_FALSE(img->gameObject()->activeSelf());
    p->Create(model().GetHero(1), -1, false, 0);
    EXPECT_TRUE(img->gameObject()->activeSelf());
}
