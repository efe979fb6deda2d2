/*
 * Covers the home's pet from three sides: the pet panel with its feeding, the naming dialog, and
 * the panel that shows what the pet brought back. A test puts the pet's state into a home message,
 * opens a panel over it, taps, and checks the drawn widgets, the dialogs or tips raised, and the
 * requests under 290. Gold, blood essence, bag and heroes sit in the shared data pool, so tests
 * that loop over cases reset what the previous case left. Checks that need no panel, such as name
 * rules and reward stories, call the panels' static functions directly.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FarmFixture.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hero/view/SpineHeroView.h"
#include "hub/bag/PackageModel.h"
#include "home/model/JiaYuanModel.h"
#include "home/pet/JiaYuanPetPanel.h"
#include "home/pet/JiaYuanPetRenamePanel.h"
#include "home/pet/JiaYuanPetResultPanel.h"
#include "platform/widgets/UIInput.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJiaYuanChongWuPool.h"
#include "support/HeroRecords.h"
#include "ui/rewards/DropItem.h"

using nlohmann::json;

namespace {
// The refusal for a pet already fed today, and also for a second tap while the food dialog is
// still waiting.
const char* const kOnce = "一天只能喂一次哦！";
} // namespace

// The pet of level 2 (100 experience to pass, 500 gold a feeding, 5% farm bonus) drawn by the
// sample hero 10001; finds of gold, bond points and a weight-0 artifact.
class JiaYuanPetTest : public FarmTest {
protected:
    JiaYuanPetTest() {
        testsupport::AddHeroRow(tables, 10001, "宠物").icon = "hero_10001";
        // The rows count from 0, so level 2 is row 1.
        StaticJiaYuanChongWuVo& row = tables.staticJiaYuanChongWuPool->datapool[1];
        row.needExp = 100;
        row.needGold = 500;
        row.farmUpPercent = 5;
        row.icon = 10001;
        // Finds are parted by '#', and each reads type|id|count|weight: the first is type 1, count
        // 100, weight 50.
        row.wanderReward = "1|0|100|50#18|0|5|10#32|0|1|0#99|0|1|5#";
        // MainHero writes into this model and the reward story looks up the main hero in it, so it
        // has to exist before either runs.
        game().dataPool->heroModel = MakeOwnedService<HeroModel>();
        StubPanel(ToInt(PANEL_ID::JiaYuanWorkPanel));
    }
    // The message goes in before the panel opens because the panel draws from the model. Requests
    // are cleared in between, so Sent(290) then counts only what the test's own taps send.
    JiaYuanPetPanel* OpenPet(const json& edit = json::object()) {
        // The keys as the tests use them: m level, n experience, o fed today, q name, r already
        // named, s the time the pet is back. By default the pet is named, unfed and at home.
        json pet = {{"m", 2}, {"n", 40}, {"o", 0}, {"q", "小白"}, {"r", 1}, {"s", 0}};
        for (auto it = edit.begin(); it != edit.end(); ++it) pet[it.key()] = it.value();
        Receive(Home(pet));
        session().ClearRequests();
        return Open<JiaYuanPetPanel>(PANEL_ID::JiaYuanPetPanel);
    }
    // Null while the naming dialog is closed; tests use that to tell whether it opened by itself.
    JiaYuanPetRenamePanel* Naming() {
        plat::GameObject* go = ui->GetPanelById(PANEL_ID::JiaYuanPetRenamePanel);
        return go ? go->GetComponent<JiaYuanPetRenamePanel>() : nullptr;
    }
    // An undrawn pet gives a readable text instead of a null access, so a failed comparison shows
    // the cause.
    static std::string State(JiaYuanPetPanel* p) { return p->petView.Get() ? p->petView.Get()->nowState : "<no view>"; }
    // A button counts as grey when the red part of its colour is 0; the find icons are tested for
    // darkness the same way.
    static bool Grey(plat::GameObject* btn) { return btn->GetComponent<plat::Widget>()->color().r == 0; }
    void Banned(std::initializer_list<const char*> words) {
        for (const char* w : words) tables.AddPbz(w);
    }
    // Replaces the whole hero list, so exactly one main hero remains however often it is called.
    void MainHero(int level) {
        auto hero = std::make_shared<HeroVo>();
        hero->isMainRole = true;
        hero->level = level;
        game().dataPool->heroModel->cells = {hero};
    }
};

TEST_F(JiaYuanPetTest, APetNeverNamedIsNamedFirstAndCancellingClosesBoth) {
    // With r at 0 the panel opens the naming dialog by itself and leaves the pet undrawn.
    JiaYuanPetPanel* pet = OpenPet({{"r", 0}, {"q", ""}});
    ASSERT_NE(pet, nullptr);
    JiaYuanPetRenamePanel* naming = Naming();
    ASSERT_NE(naming, nullptr);
    EXPECT_EQ(naming->type, JiaYuanPetRenamePanel::kFirstName);
    EXPECT_EQ(naming->txtTitle.Get()->text(), "宠物取名");
    EXPECT_FALSE(pet->petView.Get()) << "undrawn until named";
    Click(naming->btnCancel.Get());
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanPetRenamePanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanPetPanel));

    // Renaming is mode 1, and its cancel leaves the pet panel open.
    pet = OpenPet();
    EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanPetRenamePanel));
    Click(pet->btnRename.Get());
    Frame();
    ASSERT_NE(Naming(), nullptr);
    EXPECT_EQ(Naming()->txtTitle.Get()->text(), "宠物改名");
    Click(Naming()->btnCancel.Get());
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanPetRenamePanel));
    EXPECT_TRUE(IsOpen(PANEL_ID::JiaYuanPetPanel));
}

// Back on the naming dialog is its cancel: the first naming takes the unnamed pet's panel with
// it, a renaming leaves it open.
TEST_F(JiaYuanPetTest, BackOnTheNamingDialogCancels) {
    struct Case {
        const char* name;
        nlohmann::json pet;
        bool petPanelStays;
    } cases[] = {{"first naming", {{"r", 0}, {"q", ""}}, false}, {"renaming", nlohmann::json::object(), true}};
    for (const Case& c : cases) {
        JiaYuanPetPanel* pet = OpenPet(c.pet);
        ASSERT_NE(pet, nullptr) << c.name;
        // The first naming has opened itself by now; a renaming needs the button.
        if (!Naming()) Click(pet->btnRename.Get());
        Frame();
        ASSERT_NE(Naming(), nullptr) << c.name;
        session().ClearRequests();
        EXPECT_TRUE(ui->DestroyTopPanel()) << c.name;
        Frame();
        EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanPetRenamePanel)) << c.name;
        EXPECT_EQ(IsOpen(PANEL_ID::JiaYuanPetPanel), c.petPanelStays) << c.name;
        // Backing out is a plain cancel: no name may be sent.
        EXPECT_TRUE(Sent(290).empty()) << c.name;
        // Clears away the pet panel a renaming leaves open, so the next case starts with a new
        // one.
        ui->DestroyInt(ToInt(PANEL_ID::JiaYuanPetPanel));
        Frame();
    }
}

TEST_F(JiaYuanPetTest, DrawsLevelExperienceBonusAndTheFindsOfItsLevel) {
    JiaYuanPetPanel* p = OpenPet();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->txtName.Get()->text(), "小白");
    EXPECT_EQ(p->txtLevel.Get()->text(), "Lv.2");
    EXPECT_EQ(p->txtExp.Get()->text(), "40 / 100");
    EXPECT_FLOAT_EQ(p->imgExp.Get()->fillAmount(), 0.4f);
    EXPECT_EQ(p->txtAdd.Get()->text(), "增加农田收获5%");
    EXPECT_EQ(p->txtGold.Get()->text(), "500");
    // There are seven icons whatever the level can find; the finds decide which are lit. Type 1
    // lights icon 0 and type 18 icon 3.
    ASSERT_EQ(p->items.size(), 7u);
    // Gold and the unknown type 99 light icon 0, bond points icon 3; the weight-0 artifact stays dark.
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(p->items[i].Get()->color().r, i == 0 || i == 3 ? 1 : 0) << i;
    EXPECT_EQ(State(p), "Idle");
    EXPECT_FALSE(Grey(p->btnFeed.Get()));
    // Experience past the need, and a row without a need, show a full bar.
    Receive(Home({{"m", 2}, {"n", 150}}));
    EXPECT_FLOAT_EQ(p->imgExp.Get()->fillAmount(), 1.0f);
    // With a need of 0 the share of experience cannot be computed by division, so the bar is
    // defined as full.
    tables.staticJiaYuanChongWuPool->datapool[1].needExp = 0;
    Receive(Home({{"m", 2}, {"n", 0}}));
    EXPECT_FLOAT_EQ(p->imgExp.Get()->fillAmount(), 1.0f);
    // These two types are not among this row's finds, so their icons are asked for directly.
    EXPECT_EQ(JiaYuanPetPanel::ItemIndex(36), 1);
    EXPECT_EQ(JiaYuanPetPanel::ItemIndex(19), 6);
}

TEST_F(JiaYuanPetTest, FeedingChecksInOrderAndMarksThePanelOnlyWhenAFeedingWentOut) {
    struct Case {
        const char* what;
        json pet;
        bool food;
        int64_t gold;
        bool cancelDialog;
        const char* tip;   // none: no tip
        int operate;       // the request sent, 0 none
        bool fed;
    };
    // The pet's food comes first: OK uses it and needs no gold, while Cancel falls back to the
    // ordinary feeding and its gold check. So 0 gold with OK still sends 20, 500 with Cancel sends
    // 7, and 499 with Cancel ends in the gold tip.
    const Case cases[] = {
        {"plain", json::object(), false, 500, false, nullptr, 7, true},
        {"short gold", json::object(), false, 499, false, "金币不足", 0, false},
        {"fed today", {{"o", 1}}, false, 500, false, kOnce, 0, false},
        {"out", {{"s", kNow + kHour}}, false, 500, false, "宠物在家的时候才能喂养！", 0, false},
        {"food, OK", json::object(), true, 0, false, nullptr, 20, true},
        {"food, cancel", json::object(), true, 500, true, nullptr, 7, true},
        {"food, cancel, short gold", json::object(), true, 499, true, "金币不足", 0, false},
    };
    for (const Case& c : cases) {
        // Food from an earlier case would raise the dialog in a case that expects none.
        game().dataPool->packageModel->items.clear();
        if (c.food) Give(JiaYuanPetPanel::kFood);
        game().dataPool->roleVo.gold = c.gold;
        JiaYuanPetPanel* p = OpenPet(c.pet);
        ASSERT_NE(p, nullptr) << c.what;
        // Tips and dialogs pile up over the cases, so only the growth since this point says
        // anything.
        const size_t tips = ui->tips.size(), dialogs = ui->confirms.size();
        Click(p->btnFeed.Get());
        if (c.food) {
            ASSERT_EQ(ui->confirms.size(), dialogs + 1) << c.what;
            EXPECT_EQ(ui->confirms.back().text,
                      "背包内发现高级宠物口粮，喂食高级宠物口粮可获得双倍宠物经验，是否立即使用？");
            EXPECT_EQ(State(p), "Attack01") << "the feeding plays before the answer";
            // The question is still unanswered, yet a second tap is already refused and must not
            // open another dialog.
            Click(p->btnFeed.Get());
            EXPECT_EQ(LastTip(), kOnce);
            if (c.cancelDialog) ui->PressConfirmCancel();
            else ui->PressOK();
            Frame();
        }
        const std::vector<json> sent = Sent(290);
        if (c.operate) {
            ASSERT_EQ(sent.size(), 1u) << c.what;
            EXPECT_EQ(sent[0]["operate"], c.operate) << c.what;
            if (c.operate == 20) {
                // The food travels as index. Operation 20 also serves the house's speed-up card,
                // with buildType 1 there and 4 here.
                EXPECT_EQ(sent[0]["index"], JiaYuanPetPanel::kFood);
                EXPECT_EQ(sent[0]["buildType"], 4);
            }
        } else {
            EXPECT_TRUE(sent.empty()) << c.what;
        }
        if (c.tip) {
            EXPECT_EQ(LastTip(), c.tip) << c.what;
        } else if (!c.food) {
            EXPECT_EQ(ui->tips.size(), tips) << c.what;
        }
        // The mark follows the request, not the animation: in the last case the pet played its
        // feeding, but nothing was sent and the mark stays off.
        EXPECT_EQ(p->ifFeed, c.fed) << c.what;
        ui->DestroyInt(ToInt(PANEL_ID::JiaYuanPetPanel));
        Frame();
        Frame();
    }
}

TEST_F(JiaYuanPetTest, AFedPetThatGoesOutStaysInViewUntilTheNextOpening) {
    // A return time just past means the pet is home: it is shown and the "out" object is hidden.
    JiaYuanPetPanel* p = OpenPet({{"s", kNow - 1}});
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->tsPet.Get()->activeSelf()) << "back home";
    EXPECT_FALSE(p->objOut.Get()->activeSelf());
    Click(p->btnFeed.Get());
    ASSERT_EQ(Sent(290).size(), 1u);
    EXPECT_EQ(State(p), "Attack01");
    // The feeding animation is over within 0.7 seconds and hands back to Idle by itself.
    AdvanceTime(0.7);
    EXPECT_EQ(State(p), "Idle");
    // The answer says both fed and away for an hour. The panel was marked as fed in this opening,
    // so it keeps the pet in view instead of making it vanish right after its meal.
    Receive(Home({{"m", 2}, {"n", 60}, {"o", 1}, {"s", kNow + kHour}}));
    EXPECT_TRUE(p->tsPet.Get()->activeSelf());
    EXPECT_FALSE(p->objOut.Get()->activeSelf());
    EXPECT_TRUE(Grey(p->btnFeed.Get()));
    Click(p->btnFeed.Get());
    // The pet is out as well, but the once-a-day tip is the one shown.
    EXPECT_EQ(LastTip(), kOnce);
    ui->DestroyInt(ToInt(PANEL_ID::JiaYuanPetPanel));
    Frame();
    // A new panel has no feeding mark, so the same model now shows the pet as away.
    p = Open<JiaYuanPetPanel>(PANEL_ID::JiaYuanPetPanel);
    EXPECT_FALSE(p->tsPet.Get()->activeSelf()) << "out wandering";
    EXPECT_TRUE(p->objOut.Get()->activeSelf());
}

TEST_F(JiaYuanPetTest, NamesAreCheckedInOrderBeforeAnyDialog) {
    // The shorter word is listed ahead of the longer one that contains it; a name holding both
    // must still be reported with the longer.
    Banned({"坏", "坏蛋", "笨"});
    game().dataPool->roleVo.xuejing = 10;
    struct Case {
        const char* name;
        int type;
        const char* tip; // "" accepted
    };
    // Length is counted in characters, not bytes: four Chinese characters take 12 bytes in UTF-8
    // and pass, five are refused. Type 0 is a first naming, type 1 a renaming.
    const Case cases[] = {
        {"", 0, "宠物名不能为空"},
        {"一二三四五", 0, "宠物昵称长度不能超过4"},
        {"一二三四", 0, ""},
        {"a-b", 0, "昵称只能输入中文、英文、数字以及下划线"},
        {"坏蛋小白", 0, "存在非法字符:坏蛋"},
        {"小坏白", 0, "存在非法字符:坏"},
        {"小白笨", 0, "存在非法字符:笨"},
        {"甲乙_1", 0, ""},
        {"甲乙_1", 1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(JiaYuanPetRenamePanel::NameTip(c.name, c.type), c.tip) << c.name;
    // A renaming costs 10 blood essence, so 9 stops it, while a first naming is free and still
    // passes.
    game().dataPool->roleVo.xuejing = 9;
    EXPECT_EQ(JiaYuanPetRenamePanel::NameTip("甲乙_1", 1), "血精不足");
    EXPECT_EQ(JiaYuanPetRenamePanel::NameTip("甲乙_1", 0), "");
}

TEST_F(JiaYuanPetTest, NamingAsksThenSendsTheNameAndCloses) {
    // Too little for a renaming, which shows that the first naming does not ask for blood essence.
    game().dataPool->roleVo.xuejing = 9;
    JiaYuanPetPanel* pet = OpenPet({{"r", 0}, {"q", ""}});
    ASSERT_NE(pet, nullptr);
    JiaYuanPetRenamePanel* naming = Naming();
    ASSERT_NE(naming, nullptr);
    naming->inputName.Get()->SetValue("a-b");
    Click(naming->btnOK.Get());
    EXPECT_EQ(LastTip(), "昵称只能输入中文、英文、数字以及下划线");
    // A refused name ends in a tip and never reaches the confirmation.
    EXPECT_TRUE(ui->confirms.empty());
    naming->inputName.Get()->SetValue("甲乙_1");
    Click(naming->btnOK.Get());
    ASSERT_EQ(ui->confirms.size(), 1u);
    EXPECT_EQ(ui->confirms.back().text, "是否将您的宠物取名为：甲乙_1？");
    ui->PressConfirmCancel();
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::JiaYuanPetRenamePanel)) << "a cancelled dialog keeps the naming open";
    EXPECT_TRUE(Sent(290).empty());
    // The input still holds the name after the cancel, so it can be confirmed without typing it
    // again.
    Click(naming->btnOK.Get());
    ui->PressOK();
    Frame();
    ASSERT_EQ(Sent(290).size(), 1u);
    EXPECT_EQ(Sent(290)[0]["operate"], 9);
    EXPECT_EQ(Sent(290)[0]["cwName"], "甲乙_1");
    EXPECT_FALSE(IsOpen(PANEL_ID::JiaYuanPetRenamePanel));
    // The name's home message draws the waiting pet panel.
    Receive(Home({{"m", 2}, {"q", "甲乙_1"}, {"r", 1}}));
    EXPECT_EQ(pet->txtName.Get()->text(), "甲乙_1");
    EXPECT_TRUE(pet->petView.Get());

    // A renaming short of blood essence stops before its dialog.
    Click(pet->btnRename.Get());
    Frame();
    ASSERT_NE(Naming(), nullptr);
    Naming()->inputName.Get()->SetValue("小黑");
    Click(Naming()->btnOK.Get());
    EXPECT_EQ(LastTip(), "血精不足");
    // The two dialogs are those of the first naming, one cancelled and one accepted; the refused
    // renaming added none.
    EXPECT_EQ(ui->confirms.size(), 2u);
    // Exactly 10 is enough, and the dialog then states the price instead of repeating the name.
    game().dataPool->roleVo.xuejing = 10;
    Click(Naming()->btnOK.Get());
    ASSERT_EQ(ui->confirms.size(), 3u);
    EXPECT_EQ(ui->confirms.back().text, "消耗10血精修改名字?");
}

TEST_F(JiaYuanPetTest, FindPanelTellsTheStoryOfItsRewardType) {
    tables.staticEquipPool = std::make_unique<StaticEquipPool>();
    // The id is 7000 plus the level, so reward 6|7195|1 is an equipment of level 195. The levels
    // sit on both sides of the bands' edges.
    for (int32_t level : {5, 6, 194, 195, 200}) {
        StaticEquipVo& e = tables.staticEquipPool->datapool.emplace_back();
        e.id = 7000 + level;
        e.zhuangdeng = level;
    }
    const std::string neighbour = "隔壁的老王叔叔对我可好啦，每次都会送我好东西呢";
    const std::string wander = "老是呆在家里很无聊，我喜欢四处探险的感觉，。但我也会经常回来看你的，别担心我，主人";
    struct Case {
        int mainLevel; // 0: no main hero
        std::string reward, story;
    };
    // Equipment inside the main hero's band tells the neighbour's story, any other known equipment
    // the wandering one. For level 1 the band is 1 to 5, so 7005 falls in and 7006 out; for level
    // 200 it is 195 to 200. Without a main hero there is no band to fall in. Unknown equipment, a
    // type without a story and an unreadable type give an empty text.
    const Case cases[] = {
        {1, "1|0|500", "主人，她们老是一边摸我一边送我金币，很烦人。不过我觉得你可能会喜欢，下次一起去吧？"},
        {1, "18|0|5", "主人，我对我的朋友可温柔了，都是因为你教育的好呢！"},
        {1, "32|0|1", "这些红红的东西是啥？我看着亮晶晶的，就都给主人你带回来了。如果你不喜欢的话，以后我就不捡这些红石头啦"},
        {1, "2|0|1", ""},
        {1, "6|7005|1", neighbour},
        {1, "6|7006|1", wander},
        {200, "6|7195|1", neighbour},
        {200, "6|7194|1", wander},
        {200, "6|7200|1", neighbour},
        {0, "6|7005|1", wander},
        {1, "6|99|1", ""}, // an equipment the tables do not know
        {1, "x|0|1", ""},
    };
    for (const Case& c : cases) {
        // Emptied first, or the case without a main hero would still find the one before it.
        game().dataPool->heroModel->cells.clear();
        if (c.mainLevel) MainHero(c.mainLevel);
        EXPECT_EQ(JiaYuanPetResultPanel::StoryOf(c.reward), c.story) << c.mainLevel << " " << c.reward;
    }
    // Both ends belong to the band, as the stories for levels 5, 195 and 200 above show.
    MainHero(1);
    EXPECT_EQ(JiaYuanPetResultPanel::EquipBand().low, 1);
    EXPECT_EQ(JiaYuanPetResultPanel::EquipBand().high, 5);
    MainHero(200);
    EXPECT_EQ(JiaYuanPetResultPanel::EquipBand().low, 195);
    EXPECT_EQ(JiaYuanPetResultPanel::EquipBand().high, 200);
}

TEST_F(JiaYuanPetTest, TheFindPanelShowsThePetAndTheRewardOfTheResult) {
    Receive(Home({{"m", 2}}));
    // The answer to operation 8, the pet's collection, carries the reward in "c". It has to arrive
    // before the panel opens, since Open is given no reward.
    Receive(json{{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 1}, {"b", 8}, {"c", "3|0|50"}, {"d", 290}});
    auto* p = Open<JiaYuanPetResultPanel>(PANEL_ID::JiaYuanPetResultPanel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->txtDesc.Get()->text(),
              "主人，今天我碰到一个面目可憎的猪人族，他想把我抓走卖掉！我就抢了他的钱包逃走了！你要帮我报仇呀！");
    // The search includes inactive children, so the figure is found even while it is hidden.
    EXPECT_NE(p->tsPet.Get()->GetComponentInChildren<SpineHeroView>(true), nullptr);
    EXPECT_TRUE(p->dropItem.Get());
}
