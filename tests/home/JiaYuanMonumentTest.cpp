/*
 * Checks the monument panel: the list it asks for on opening, its two summon buttons and its
 * level-up. OpenMonument sets the state with a home message and opens the panel, after which the
 * tests click buttons and read tips, dialogs and requests. A test that opens the panel again
 * destroys it and runs a frame first, so the new panel starts from the new state.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FarmFixture.h"
#include "core/DataPool.h"
#include "home/model/FeiQiuModel.h"
#include "hub/bag/PackageModel.h"
#include "startup/config/StaticJiaYuanFeiQiuPool.h"
#include "home/monument/JiaYuanMonumentPanel.h"
#include "platform/widgets/Widget.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/WidgetAlign.h"

using nlohmann::json;

class JiaYuanMonumentTest : public FarmTest {
protected:
    // The dwelling is fixed at level 2, so a monument at 1 can be raised and one at 2 is at its
    // cap. Requests are cleared before opening, which leaves the one the panel itself sends.
    JiaYuanMonumentPanel* OpenMonument(int level, int time, int hp) {
        Receive(Home({{"d", 2}, {"j", level}, {"D", time}, {"k", hp}}));
        session().ClearRequests();
        return Open<JiaYuanMonumentPanel>(PANEL_ID::JiaYuanMonumentPanel);
    }
    // Grey means that red, green and blue are all 0; alpha is not looked at, and a button without
    // a widget counts as not grey.
    static bool Grey(plat::GameObject* btn) {
        const plat::Widget* w = btn->GetComponent<plat::Widget>();
        return w && w->color().r == 0 && w->color().g == 0 && w->color().b == 0;
    }
};

TEST_F(JiaYuanMonumentTest, OpeningAsksForTheListWhichEachMessageReplaces) {
    JiaYuanMonumentPanel* p = OpenMonument(1, 0, 0);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(Sent(290).size(), 1u);
    EXPECT_EQ(Sent(290)[0]["operate"], 4);
    // The list stays hidden until the answer to the opening request arrives.
    EXPECT_FALSE(p->scroller.Get()->gameObject()->activeSelf());
    Receive(json{{"pd", FeiQiuModel::kPd}, {"roles", {{{"a", "甲"}, {"b", 1}, {"c", 2}, {"d", 30}}, {{"a", "乙"}, {"b", 1}, {"c", 0}, {"d", 9}}}}});
    EXPECT_TRUE(p->scroller.Get()->gameObject()->activeSelf());
    EXPECT_EQ(game().dataPool->feiQiuModel->roleVos.size(), 2u);
    EXPECT_EQ(int(p->scroller.Get()->datas.size()), 2);
    Receive(json{{"pd", FeiQiuModel::kPd}, {"roles", json::array()}});
    EXPECT_EQ(int(p->scroller.Get()->datas.size()), 0);
    // A bad entry keeps the last list.
    Receive(json{{"pd", FeiQiuModel::kPd}, {"roles", {{{"a", 5}}}}});
    EXPECT_TRUE(game().dataPool->feiQiuModel->roleVos.empty());
}

TEST_F(JiaYuanMonumentTest, SummonButtonsFollowTheDayAndTheCard) {
    struct Case {
        int time, hp;
        bool card;
        bool cardShown, summonGrey;
        const char* summonTip; // none: sent
        const char* cardTip;   // none: a dialog
    };
    // With "D" at 0 the free summon is still open, so the card button is hidden even though a card
    // is owned. Once it is used, the card button appears if there is a card. It then asks before
    // using the card, unless "k" is above 0, which means a summoned one is still there and gives a
    // tip.
    const Case cases[] = {
        {0, 0, true, false, false, nullptr, nullptr},
        {1, 0, true, true, true, "今日已召唤非酋", nullptr},
        {1, 0, false, false, true, "今日已召唤非酋", nullptr},
        {1, 5, true, true, true, "今日已召唤非酋", "您的家园已召唤非酋"},
    };
    for (const Case& c : cases) {
        if (c.card) Give(JiaYuanMonumentPanel::kCard);
        JiaYuanMonumentPanel* p = OpenMonument(1, c.time, c.hp);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->btnKaPianZhaoHuan.Get()->activeSelf(), c.cardShown) << c.time << c.card;
        EXPECT_EQ(Grey(p->btnZhaoHuan.Get()), c.summonGrey) << c.time << c.card;
        // The alignment has to leave out the hidden card button; the summon button is then alone
        // and sits in the middle, at x 0.
        EXPECT_EQ(p->widgetAlign.Get()->items.size(), c.cardShown ? 2u : 1u);
        if (!c.cardShown) { EXPECT_FLOAT_EQ(p->btnZhaoHuan.Get()->localPosition().x, 0); }
        session().ClearRequests();
        if (c.cardShown) {
            const size_t dialogs = ui->confirms.size();
            Click(p->btnKaPianZhaoHuan.Get());
            if (c.cardTip) {
                EXPECT_EQ(LastTip(), c.cardTip);
                EXPECT_EQ(ui->confirms.size(), dialogs);
            } else {
                ASSERT_EQ(ui->confirms.size(), dialogs + 1);
                EXPECT_EQ(ui->confirms.back().text, "是否使用非酋召唤卡");
            }
        }
        Click(p->btnZhaoHuan.Get());
        if (c.summonTip) {
            EXPECT_EQ(LastTip(), c.summonTip);
            EXPECT_TRUE(Sent(290).empty());
            ui->DestroyInt(ToInt(PANEL_ID::JiaYuanMonumentPanel));
        } else {
            ASSERT_EQ(Sent(290).size(), 1u);
            EXPECT_EQ(Sent(290)[0]["operate"], 5);
            // The next home message closes the panel, whatever caused it.
            Receive(Home({{"d", 2}, {"D", 1}}));
        }
        Frame();
        EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanMonumentPanel));
        // A card given in this round would otherwise still be in the bag in the next, and the case
        // without a card would fail.
        game().dataPool->packageModel->items.clear();
    }
}

TEST_F(JiaYuanMonumentTest, LevelUpIsCappedByTheDwellingAndChecksItsCosts) {
    JiaYuanMonumentPanel* p = OpenMonument(2, 0, 0);
    // Level 2 equals the dwelling's level, so the click is refused at once and no dialog opens.
    Click(p->btnLevelUp.Get());
    EXPECT_EQ(LastTip(), "非酋丰碑等级不能超过主屋等级");
    EXPECT_TRUE(ui->confirms.empty());
    ui->DestroyInt(ToInt(PANEL_ID::JiaYuanMonumentPanel));
    Frame();
    tables.staticJiaYuanFeiQiuPool->datapool[0].needExp = 20'000;
    p = OpenMonument(1, 0, 0);
    Click(p->btnLevelUp.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms[0].text, "升级非酋丰碑需要花费20000家园经验、0金币，是否升级？");
    // The dialog names the price without checking it; the missing experience shows up after OK.
    // Lowering the price to 100 below lets the same steps go through.
    ui->PressOK();
    EXPECT_EQ(LastTip(), "家园经验不足");
    tables.staticJiaYuanFeiQiuPool->datapool[0].needExp = 100;
    ui->DestroyInt(ToInt(PANEL_ID::JiaYuanMonumentPanel));
    Frame();
    p = OpenMonument(1, 0, 0);
    Click(p->btnLevelUp.Get());
    ui->PressOK();
    ASSERT_EQ(Sent(290).size(), 2u); // the list asked for on opening, then the level-up
    EXPECT_EQ(Sent(290)[1]["operate"], 1);
    EXPECT_EQ(Sent(290)[1]["buildType"], 3);
}
