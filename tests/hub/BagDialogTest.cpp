/*
 * Tests the item, chest and reward dialogs by what they show, send and open. A bag message fills
 * the model, a dialog is created on the entry at index 1 or on a reward string, and buttons are
 * pressed through the dialog's own click handler. The outcome is read from widgets, recorded
 * requests, tips and open panels. An item's table row has to be added before a dialog is opened on
 * it.
 */
#include "BagFixture.h"

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "ui/panels/args/JiaYuanHouseArgs.h"
#include "ui/panels/args/JiaYuanArgs.h"
#include "hub/bag/BagHooks.h"
#include "hub/bag/BuyBoxInfoPanel.h"
#include "hub/bag/BuyPanel.h"
#include "hub/bag/PackageModel.h"
#include "core/FeatureRegistry.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticJiaYuanZhuangBanPool.h"
#include "support/LogCapture.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/args/JiaYuanArgs.h"
#include "ui/panels/args/JiaYuanHouseArgs.h"
#include "ui/rewards/DropItem.h"
#include "ui/rewards/RewardHooks.h"
#include "ui/text/AITool.h"
#include "support/RegisterFeatures.h"

namespace {

class BagDialogTest : public BagTest {
protected:
    // The item dialog on a bag entry, as a bag cell opens it.
    BuyPanel* OpenEntry(int32_t itemId, int32_t num) {
        // The message carries a single entry at index 1, with the item id in "b" and the amount in
        // "c"; the raw strings further down have the same shape.
        Receive(nlohmann::json{{"pd", Opcodes::RESPONSE_PACKAGE}, {"a", {{{"a", 1}, {"b", itemId}, {"c", num}}}}}.dump());
        BuyPanel* p = Open<BuyPanel>(PANEL_ID::BuyPanel);
        EXPECT_NE(p, nullptr);
        if (p) p->Create(bag().GetItemByIndex(1));
        return p;
    }
    // Looks among the stepper's buttons first, then directly under the window. The object goes
    // straight to BtnClick, so no tap position or visibility is involved, and a failed ASSERT here
    // leaves only this helper, not the test.
    static void Press(BuyPanel* p, const char* button) {
        plat::GameObject* go = p->gameObject()->Find(std::string("Window/numGroup/") + button);
        if (!go) go = p->gameObject()->Find(std::string("Window/") + button);
        ASSERT_TRUE(go) << button;
        p->BtnClick(go);
    }
    static bool Shown(const plat::Ref<plat::GameObject>& go) { return go && go->activeSelf(); }
    // Keeps the use requests, packet 3, in the order they were sent; a request without a pktId
    // counts as 0 and drops out.
    std::vector<nlohmann::json> Uses() {
        std::vector<nlohmann::json> out;
        for (const auto& r : session().RequestJson())
            if (r.value("pktId", 0) == 3) out.push_back(r);
        return out;
    }
};

} // namespace

TEST_F(BagDialogTest, TheStepperStaysWithinOneAndTheAmountHeld) {
    AddItem(20001);
    struct Case {
        int held;
        std::vector<const char*> presses;
        int32_t now;
    };
    // The amount starts at 1. With 7 held, btnMax gives 7 and btnBig cannot pass it; btnBig twice
    // and btnSmall once go 2, 3, 2. With 1 held, no button moves it.
    const Case cases[] = {
        {1, {"btnSmall"}, 1}, {1, {"btnBig"}, 1}, {1, {"btnMax"}, 1}, {1, {"btnMin"}, 1},
        {7, {"btnMax", "btnBig"}, 7}, {7, {"btnMin", "btnSmall"}, 1}, {7, {"btnBig", "btnBig", "btnSmall"}, 2},
    };
    for (const Case& c : cases) {
        BuyPanel* p = OpenEntry(20001, c.held);
        ASSERT_TRUE(p);
        for (const char* b : c.presses) Press(p, b);
        EXPECT_EQ(p->nowNum, c.now) << c.held << " " << c.presses.front();
        EXPECT_EQ(p->txtUseNum->text(), std::to_string(c.now));
        // Each case needs a dialog of its own, because nowNum would carry over from the presses
        // before.
        ui->Destroy(PANEL_ID::BuyPanel);
        Advance(1);
    }
}

TEST_F(BagDialogTest, UseSendsTheItemIdAndAnAmountWithinWhatIsHeld) {
    AddItem(20001);
    BuyPanel* p = OpenEntry(20001, 7);
    ASSERT_TRUE(p);
    EXPECT_TRUE(Shown(p->btnUse));
    EXPECT_TRUE(Shown(p->numGroup));
    EXPECT_EQ(p->txtNum->text(), "7");
    Press(p, "btnMax");
    Press(p, "btnUse");
    auto uses = Uses();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0]["operate"], 2);
    EXPECT_EQ(uses[0]["recordId"], 20001);
    EXPECT_EQ(uses[0]["num"], 7);
    // The three fields follow the envelope, in this order.
    const std::string& text = session().Requests().back();
    // The closing brace in the pattern proves that num is the last field, which the parsed checks
    // above cannot show.
    EXPECT_NE(text.find(R"("operate":2,"recordId":20001,"num":7})"), std::string::npos) << text;
    EXPECT_FALSE(ui->GetPanelById(PANEL_ID::BuyPanel));
    Advance(1);

    // The bag shrank while the dialog was open: never more than is held, never nothing.
    p = OpenEntry(20001, 7);
    Press(p, "btnMax");
    // 7 was chosen, but the bag now holds 4, so the amount must be cut down when btnUse is pressed
    // and not only when the stepper moves.
    Receive(R"({"pd":1003,"a":[{"a":1,"b":20001,"c":4}]})");
    Press(p, "btnUse");
    ASSERT_EQ(Uses().size(), 2u);
    EXPECT_EQ(Uses()[1]["num"], 4);
    Advance(1);
    p = OpenEntry(20001, 2);
    // With nothing left there is no valid amount, so no request goes out and the count stays at
    // the two sent before.
    Receive(R"({"pd":1003,"a":[{"a":1,"b":20001,"c":0}]})");
    Press(p, "btnUse");
    EXPECT_EQ(Uses().size(), 2u);
}

// The fixture's role is level 10 and the item asks for 25: the press gives a tip, sends nothing
// and leaves the dialog open.
TEST_F(BagDialogTest, TheRoleLevelGatesUse) {
    AddItem(20001, 0, true, 25);
    BuyPanel* p = OpenEntry(20001, 3);
    Press(p, "btnUse");
    EXPECT_EQ(ui->tips, std::vector<std::string>{"需要角色等级达到25才能使用"});
    EXPECT_TRUE(Uses().empty());
    EXPECT_TRUE(ui->GetPanelById(PANEL_ID::BuyPanel));
}

TEST_F(BagDialogTest, OnlyMaterialsOfferRefining) {
    // The refining button opens another panel, so a stub has to stand ready before the press.
    StubPanel(165);
    // Subtype 2 is the only one of the four that shows the button; 0, 1 and 3 prove that it is
    // hidden and not merely inactive.
    for (auto [subType, refining] : {std::pair{2, true}, {0, false}, {1, false}, {3, false}}) {
        AddItem(30000 + subType, subType);
        BuyPanel* p = OpenEntry(30000 + subType, 2);
        ASSERT_TRUE(p);
        EXPECT_EQ(Shown(p->btnLianZhi), refining) << subType;
        if (refining) {
            Press(p, "btnLianZhi");
            EXPECT_FALSE(ui->GetPanelById(PANEL_ID::BuyPanel));
            EXPECT_TRUE(ui->GetPanelById(PANEL_ID::LianZhiPanel));
            ui->Destroy(PANEL_ID::LianZhiPanel);
        }
        ui->Destroy(PANEL_ID::BuyPanel);
        Advance(1);
    }
}

TEST_F(BagDialogTest, HomeItemsOpenTheHomeScreensWhenThereIsAHome) {
    StubPanel(7);
    for (int id : {1106, 1100}) ArgsStub(id);
    // The row says canUse is false, yet btnUse must show: for this item it leads to the home
    // screens. There is no amount to choose, so the stepper stays hidden.
    AddItem(4200002, 0, false);
    BuyPanel* p = OpenEntry(4200002, 1);
    ASSERT_TRUE(p);
    EXPECT_TRUE(Shown(p->btnUse));
    EXPECT_FALSE(Shown(p->numGroup));
    Press(p, "btnUse");
    // No home yet, so the press gives only a tip, and the same dialog serves for the second press
    // below.
    EXPECT_EQ(ui->tips, std::vector<std::string>{"你还没有家园"});
    EXPECT_TRUE(ui->GetPanelById(PANEL_ID::BuyPanel));

    std::vector<std::pair<int, int>> created;
    // From here on the player has a home, which is the one thing that changes between the two
    // presses.
    BagHooks::hooks.jieIndex = [] { return 3; };
    // The stub panels report the arguments they were created with. Each branch asks for the type
    // that belongs to its panel, and only a match is recorded, so the list shows both the order
    // and the type passed.
    testsupport::ArgsStubPanel::onArgs = [&](int id, const PanelArgs& args) {
        if (id == ToInt(PANEL_ID::JiaYuanPanel))
            if (const auto* a = args.As<JiaYuanArgs>("JiaYuanPanel")) created.emplace_back(id, a->type);
        if (id == ToInt(PANEL_ID::JiaYuanHousePanel))
            if (const auto* a = args.As<JiaYuanHouseArgs>("JiaYuanHousePanel")) created.emplace_back(id, a->type);
    };
    // The bag panel is opened so that the test can see it closed together with the dialog.
    ui->Create(PANEL_ID::PackagePanel);
    Press(p, "btnUse");
    EXPECT_EQ(created, (std::vector<std::pair<int, int>>{{1106, 0}, {1100, 0}}));
    const std::vector<int> open = OpenIds();
    // The last two open panels must be the home and then the house, so that the house lies on top
    // of the home.
    EXPECT_EQ(std::vector<int>(open.end() - 2, open.end()), (std::vector<int>{1106, 1100}));
    EXPECT_FALSE(ui->GetPanelById(PANEL_ID::PackagePanel));
    EXPECT_FALSE(ui->GetPanelById(PANEL_ID::BuyPanel));
    EXPECT_TRUE(Uses().empty());
}

TEST_F(BagDialogTest, QuizBoxUseIsKeptForTheRewardDisplay) {
    AddItem(BuyPanel::kDaTiBoxSilver);
    BuyPanel* p = OpenEntry(BuyPanel::kDaTiBoxSilver, 5);
    // One step up from 1 makes 2, the amount expected back below.
    Press(p, "btnBig");
    Press(p, "btnUse");
    ASSERT_TRUE(UIManager::hooks.datiboxType && RewardHooks::hooks.takeDatiBox);
    EXPECT_EQ(UIManager::hooks.datiboxType(), BuyPanel::kDaTiBoxSilver); // the result opens the reward panel
    // Taking hands over the box and amount and clears them, so the second call gives {0, 0} and a
    // later reward cannot show the same box again. datiboxType above only reads, since the pair is
    // still there after it.
    EXPECT_EQ(RewardHooks::hooks.takeDatiBox(), (std::pair<int, int>{BuyPanel::kDaTiBoxSilver, 2}));
    EXPECT_EQ(RewardHooks::hooks.takeDatiBox(), (std::pair<int, int>{0, 0}));
}

TEST_F(BagDialogTest, AChestSizesItsBackgroundToItsContents) {
    StaticItemVo& chest = AddItem(20105, 1);
    // Amounts run from 100 to 108, so the ninth icon, icons[8], can be known by its 108.
    for (int i = 0; i < 9; ++i) chest.rewards.push_back("1|0|" + std::to_string(100 + i));
    Receive(R"({"pd":1003,"a":[{"a":1,"b":20105,"c":2}]})");
    struct Case {
        bool showBtn;
        int bg;
    };
    // The nine icons need the same 650 in both cases; without the button group the outer
    // background is 125 shorter, 701 instead of 826.
    for (const Case& c : {Case{true, 826}, Case{false, 701}}) {
        auto* p = Open<BuyBoxInfoPanel>(PANEL_ID::BuyBoxInfoPanel);
        ASSERT_TRUE(p);
        p->Create(bag().GetItemByIndex(1), c.showBtn);
        EXPECT_EQ(p->widgetIconBg->height(), 650);
        EXPECT_EQ(p->widgetBg->height(), c.bg);
        EXPECT_EQ(p->groupBtn->activeSelf(), c.showBtn);
        EXPECT_EQ(p->groupBtn->localPosition().y, -99);
        int shown = 0;
        // Only active cells are counted, as cells may exist without a reward to show.
        for (const auto& cell : p->icons) shown += cell->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 9);
        EXPECT_EQ(p->icons[8]->txtNum->text(), "108");
        ui->Destroy(PANEL_ID::BuyBoxInfoPanel);
        Advance(1);
    }
}

TEST_F(BagDialogTest, RewardStringsNameTheirKind) {
    // The furniture table exists but is empty, so the lookup of 9999 fails and must log one error
    // while the general furniture text still appears.
    tables.staticJiaYuanZhuangBanPool = std::make_unique<StaticJiaYuanZhuangBanPool>();
    struct Case {
        const char* reward;
        const char* name; // nullptr: the template's
        const char* desc;
        int rare;
        bool logged;
    };
    // A reward reads kind|id|amount. The kind matters as well as the id: 42 and 342 with id 200006
    // share name and text but differ in colour, 6 against 1. Id 0 is valid for kinds such as 3,
    // while "x|y|z" does not parse and leaves the template as it was.
    const Case cases[] = {
        {"142|200012|1", "费伦传奇", "位面战决战第2名称号", 1, false},
        {"42|200006|1", "天启传奇", "位面战决战第2名称号", 6, false},
        {"342|200006|1", "天启传奇", "位面战决战第2名称号", 1, false},
        {"145|123|1", nullptr, "位面战决战第17-32名称号", 1, false},
        {"47|0|1", "天选之人", "位面战决战期间第1名对决获胜的玩家所在服务器全员称号", 2, false},
        {"3|0|50", "钻石", "用于抽取伙伴及购买各种钻石商品", 5, false},
        {"2|0|5", nullptr, nullptr, 1, false},
        {"39|9999|1", nullptr, "这是一件家具，可以用来摆放在家园内", 4, true},
        {"x|y|z", nullptr, nullptr, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        auto* p = Open<BuyPanel>(PANEL_ID::BuyPanel2);
        ASSERT_TRUE(p);
        // Taken before Create, which may overwrite them; a null name or desc in a case means that
        // these must survive.
        const std::string templateName = p->txtName->text(), templateDesc = p->txtDesc->text();
        const plat::Color templateColor = p->txtName->color();
        // Capturing starts just before Create, so errors from opening the panel do not count.
        testsupport::LogCapture log;
        p->Create(std::string(c.reward));
        EXPECT_EQ(p->txtName->text(), c.name ? c.name : templateName);
        EXPECT_EQ(p->txtDesc->text(), c.desc ? c.desc : templateDesc);
        EXPECT_EQ(log.Errors().size(), c.logged ? 1u : 0u);
        EXPECT_FALSE(Shown(p->btnUse));
        EXPECT_FALSE(Shown(p->numGroup));
        EXPECT_FALSE(Shown(p->btnLianZhi));
        // A rare of 0 stands for a reward that sets no colour, so the template's must still be
        // there.
        if (c.rare > 0) {
            EXPECT_EQ(p->txtName->color(), AITool::GetHeroNameColor(c.rare));
            EXPECT_EQ(p->imgColor->spriteName(), "wupin_" + std::to_string(c.rare));
        } else {
            EXPECT_EQ(p->txtName->color(), templateColor);
        }
        ui->Destroy(PANEL_ID::BuyPanel2);
        Advance(1);
    }
}

// The icon picks the dialog from the reward: item 20001 with subtype 0 opens BuyPanel, the chest
// 20105 with subtype 1 opens BuyBoxInfoPanel, and "1|0|300", which is no bag item, opens
// BuyPanel2. In none of them can the player use anything.
TEST_F(BagDialogTest, TheItemIconOpensTheseDialogsWithoutUse) {
    AddItem(20001).name = "金币袋";
    StaticItemVo& chest = AddItem(20105, 1);
    chest.rewards = {"1|0|1", "3|0|2", "5|20001|3"};
    plat::GameObject* go = PanelLoader::Instantiate("UI/PublicPanel/DropItem1", center);
    ASSERT_TRUE(go);
    DropItem* icon = go->GetComponent<DropItem>();
    Frame();

    icon->Create("5|20001|4");
    icon->BtnClick(nullptr);
    Frame();
    auto* item = ui->GetPanelById(PANEL_ID::BuyPanel)->GetComponent<BuyPanel>();
    EXPECT_EQ(item->txtName->text(), "金币袋");
    EXPECT_EQ(item->txtNum->text(), "4");
    EXPECT_FALSE(Shown(item->btnUse));
    EXPECT_FALSE(Shown(item->numGroup));
    EXPECT_TRUE(bag().items.empty()); // a made-up entry, not the bag's

    icon->Create("5|20105|1");
    icon->BtnClick(nullptr);
    Frame();
    auto* box = ui->GetPanelById(PANEL_ID::BuyBoxInfoPanel)->GetComponent<BuyBoxInfoPanel>();
    EXPECT_FALSE(box->groupBtn->activeSelf());
    // Three rewards need less room than the nine of the earlier chest, 452 against 650.
    EXPECT_EQ(box->widgetIconBg->height(), 452);

    icon->Create("1|0|300");
    icon->BtnClick(nullptr);
    Frame();
    auto* other = ui->GetPanelById(PANEL_ID::BuyPanel2)->GetComponent<BuyPanel>();
    EXPECT_EQ(other->txtName->text(), "金币");
    EXPECT_EQ(other->txtNum->text(), "300");

    // The detail panels of other features still reach the filler that was there before.
    std::vector<int> passedOn;
    RewardHooks::hooks.fillDetail = [&](plat::GameObject*, int id, const std::string&) { passedOn.push_back(id); };
    // Registering again after the filler above is set makes the hub's filler take it as the one to
    // fall back on. The hub then answers 2003 and 2006 itself and passes 2005 and 2009 on; the
    // other order would lose the test's filler.
    testsupport::RegisterComponents(ClientLayer::hub());
    for (int id : {2003, 2005, 2006, 2009}) RewardHooks::hooks.fillDetail(nullptr, id, "6|1|1");
    EXPECT_EQ(passedOn, (std::vector<int>{2005, 2009}));
}
