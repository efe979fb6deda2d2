/*
 * Drives the compare panel and the detail panel through their buttons, with one hero wearing piece
 * 41 while piece 42 of the same kind lies in the bag. The fixture makes both pieces and the price
 * table before a panel opens, and Open1051 hands them to the compare panel, worn piece on side 1
 * and bag piece on side 2. A click is then judged by what it leaves behind: the recorded requests,
 * the sounds, the set events that OnSet collects and the panels still open. Those records add up
 * within a test, so a test with several rounds clears them in between.
 */
#include "EquipPanelsFixture.h"

#include <functional>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "equip/info/EquipCompareFit.h"
#include "equip/info/EquipInfoOnePanel.h"
#include "equip/info/EquipInfoTwoPanel.h"
#include "equip/xilian/EquipXiLianPanel.h"
#include "equip/model/EquipModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/growth/GrowthUi.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipStrengPool.h"

namespace {
const std::string kTwo = "UIRoot/Center/EquipInfoTwoPanel/Window/";
const std::string kOne = "UIRoot/Center/EquipInfoOnePanel/Window/buttons/";

class EquipCompareTest : public EquipPanelsTest {
protected:
    // Both pieces share row 3001 and differ in owner and level: 41 is worn by hero 5 at level 3,
    // and 42 is in the bag at level 20. Hero 5 has to be the first hero added, because Open1051
    // and the detail tests take heroes.heroes[0].
    EquipCompareTest() {
        AddRow(3001, 4, 7);
        AddPrices(1, 20, 100);
        ware = Piece(41, 3001, 3);
        bag = BagPiece(42, 3001, 20); // at the top of the price table
        AddHero(5, {ware});
        AddStubPanel(303);
        // The listener is bound to this fixture object, so the destructor has to remove it with
        // the same object and method. Left behind, it would call into a destroyed fixture on the
        // next set event.
        EventCenter::instance->AddListener(GameEventTypeDefine::ShowTaoZhuangTip,
                                           CallBackFunctionWithObject(this, &EquipCompareTest::OnSet));
    }
    ~EquipCompareTest() override {
        EventCenter::instance->RemoveListener(GameEventTypeDefine::ShowTaoZhuangTip,
                                              CallBackFunctionWithObject(this, &EquipCompareTest::OnSet));
    }
    void OnSet(const EventParam& p) {
        // The pointer form of any_cast gives null on another payload type instead of throwing. A
        // wrong payload, an empty list or a null first row is recorded as 0, so an event with bad
        // contents still shows up when setRows is compared.
        auto* rows = std::any_cast<std::vector<const StaticEquipVo*>>(&p);
        setRows.push_back(rows && !rows->empty() && (*rows)[0] ? (*rows)[0]->id : 0);
    }
    // Returns null when the panel does not open, which is why callers wrap it in ASSERT_TRUE. The
    // frame after Create lets the panel settle before labels are read or buttons clicked.
    EquipInfoTwoPanel* Open1051() {
        auto* p = Open<EquipInfoTwoPanel>(PANEL_ID::EquipInfoTwoPanel);
        if (p) p->Create(heroes.heroes[0], ware, bag);
        Frame();
        return p;
    }
    bool ChatTakesClicks(const std::string& path) {
        auto* go = driver.Find(path);
        // A missing object or a missing collider also gives false, the same answer as a disabled
        // collider.
        auto* c = go ? go->GetComponent<plat::BoxCollider>() : nullptr;
        return c && c->enabled();
    }
    std::shared_ptr<EquipVo> ware, bag;
    std::vector<int> setRows;
};

TEST_F(EquipCompareTest, ReplaceWearsTheBagPieceAndTakeOffOnlyRemoves) {
    ui->Create(PANEL_ID::HeroEquipSelectPanel);
    ASSERT_TRUE(Open1051());
    // Piece 41 at level 3 still has a next step, priced 100 by the table. Piece 42 stands at level
    // 20, where the table ends, so its cost reads 0.
    EXPECT_EQ(Text(kTwo + "buttons1/txtNeedGold1"), "100");
    EXPECT_EQ(Text(kTwo + "buttons2/txtNeedGold2"), "0");
    ASSERT_TRUE(Click(kTwo + "btnZb"));
    auto sent = Sent(214);
    ASSERT_EQ(sent.size(), 1u);
    // Operate 1 puts on the bag piece 42 for hero 5. The worn piece 41 gets no request of its own:
    // one message covers the whole replacement.
    EXPECT_EQ(sent[0]["operate"], 1);
    EXPECT_EQ(sent[0]["equipIndex"], 42);
    EXPECT_EQ(sent[0]["heroIndex"], 5);
    EXPECT_EQ(sounds, std::vector<std::string>{"40_EquipmentReplacement"});
    EXPECT_EQ(setRows, std::vector<int>{3001});
    Advance(1);
    // Replacing closes the selection panel as well as the compare panel. Taking off, in the second
    // half, closes only the compare panel and leaves the selection open.
    EXPECT_FALSE(ui->HadOpenPanel(303));
    EXPECT_FALSE(ui->HadOpenPanel(1051));

    // The second half counts from zero again. Without the clearing, Sent(214) would hold the
    // replace request too, and the checks for no sound and no set event would see those of the
    // first half.
    sounds.clear();
    setRows.clear();
    session().ClearRequests();
    ui->Create(PANEL_ID::HeroEquipSelectPanel);
    ASSERT_TRUE(Open1051());
    ASSERT_TRUE(Click(kTwo + "btnXieXia"));
    sent = Sent(214);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 2);
    EXPECT_EQ(sent[0]["equipIndex"], 41);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(setRows.empty());
    Advance(1);
    EXPECT_TRUE(ui->HadOpenPanel(303));
    EXPECT_FALSE(ui->HadOpenPanel(1051));
}

// Request 214 as each of its senders writes it, with the signing fields taken out: the server
// reads the keys in this order.
TEST_F(EquipCompareTest, EverySenderOfTheHeroEquipRequestWritesOneKeyOrder) {
    // The last case strips a hero that no panel shows. Its two pieces must give two requests, one
    // for each piece and in the order of the equips list.
    AddStubPanel(303);
    HeroVo material;
    material.index = 9;
    material.equips = {Piece(51, 3001), Piece(52, 3001)};
    struct Case {
        const char* sender;
        // The senders return void because ASSERT_TRUE needs that. A failed assertion leaves only
        // the lambda; the loop goes on to compare the wire and then reports the sender by name.
        std::function<void()> send;
        std::vector<std::string> wire;
    } cases[] = {
        {"compare: replace", [&] { ASSERT_TRUE(Open1051()); ASSERT_TRUE(Click(kTwo + "btnZb")); },
         {R"({"pktId":214,"heroIndex":5,"operate":1,"equipIndex":42,"level":0})"}},
        {"compare: take off", [&] { ASSERT_TRUE(Open1051()); ASSERT_TRUE(Click(kTwo + "btnXieXia")); },
         {R"({"pktId":214,"heroIndex":5,"operate":2,"equipIndex":41,"level":0})"}},
        {"compare: confirm", [&] {
             EquipInfoTwoPanel* p = Open1051();
             ASSERT_TRUE(p);
             // OK is called directly, without a dialog. This path sends operate 3 with hero index
             // 0, although the panel was opened for hero 5.
             p->OK({});
         },
         {R"({"pktId":214,"heroIndex":0,"operate":3,"equipIndex":42,"level":0})"}},
        {"detail: wear", [&] {
             auto* p = Open<EquipInfoOnePanel>(PANEL_ID::EquipInfoOnePanel);
             ASSERT_TRUE(p);
             p->Create(heroes.heroes[0], bag, false);
             Frame();
             ASSERT_TRUE(Click(kOne + "btnZb"));
         }, {R"({"pktId":214,"heroIndex":5,"operate":1,"equipIndex":42,"level":0})"}},
        {"detail: take off", [&] {
             auto* p = Open<EquipInfoOnePanel>(PANEL_ID::EquipInfoOnePanel);
             ASSERT_TRUE(p);
             p->Create(heroes.heroes[0], ware, false);
             Frame();
             ASSERT_TRUE(Click(kOne + "btnXieXia"));
         }, {R"({"pktId":214,"heroIndex":5,"operate":2,"equipIndex":41,"level":0})"}},
        {"detail: confirm", [&] {
             auto* p = Open<EquipInfoOnePanel>(PANEL_ID::EquipInfoOnePanel);
             ASSERT_TRUE(p);
             p->Create(heroes.heroes[0], bag, false);
             p->OK({});
         }, {R"({"pktId":214,"heroIndex":0,"operate":3,"equipIndex":42,"level":0})"}},
        {"material hero", [&] { GrowthUi::DropAllEquip(material); },
         {R"({"pktId":214,"heroIndex":9,"operate":2,"equipIndex":51,"level":0})",
          R"({"pktId":214,"heroIndex":9,"operate":2,"equipIndex":52,"level":0})"}},
    };
    for (const Case& c : cases) {
        session().ClearRequests();
        c.send();
        Frame();
        std::vector<std::string> wire;
        for (const std::string& frame : session().Requests()) {
            // ordered_json keeps the keys as they stood in the frame. The plain json type sorts
            // them by name, so "equipIndex" would come before "pktId" in the dump and the order
            // under test would be lost.
            nlohmann::ordered_json r = nlohmann::ordered_json::parse(frame);
            // Frames of other requests are skipped, and value() gives 0 for a frame that has no
            // pktId at all.
            if (r.value("pktId", 0) != 214) continue;
            // Erasing leaves the order of the other keys as it was, and erasing a key that is
            // absent does nothing.
            for (const char* k : {"keyTime", "key", "pIn"}) r.erase(k);
            wire.push_back(r.dump());
        }
        EXPECT_EQ(wire, c.wire) << c.sender;
        // A case opens at most one of the two panels, so both ids are closed without asking which.
        // The next case then starts from a newly opened panel.
        for (int id : {1050, 1051}) ui->Destroy(PANEL_ID(id));
        Advance(1);
    }
}

TEST_F(EquipCompareTest, DetailWearsForTheHeroAndOpensRefiningWithIt) {
    std::vector<int> guide;
    // A lambda has no method pointer to be recognised by, so the pair of this and 1 serves as the
    // listener's key. The same object is passed to RemoveListener at the end, since the lambda
    // writes to guide, a local of this test.
    CallBackFunctionWithObject onGuide = CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam& p) {
        if (auto* v = std::any_cast<int>(&p)) guide.push_back(*v);
    });
    EventCenter::instance->AddListener(GameEventTypeDefine::ClickEquipItem, onGuide);
    // Colour 5 is needed here: the refining button is not shown for a colour 4 piece such as those
    // of row 3001.
    AddRow(3005, 5, 7);
    auto orange = BagPiece(43, 3005);
    ui->Create(PANEL_ID::HeroEquipSelectPanel);
    auto* p = Open<EquipInfoOnePanel>(PANEL_ID::EquipInfoOnePanel);
    ASSERT_TRUE(p);
    p->Create(heroes.heroes[0], orange, false);
    Frame();
    EXPECT_TRUE(Active(kOne + "btnZb"));
    ASSERT_TRUE(Click(kOne + "btnXiLian"));
    auto* xilian = ui->GetPanelById(PANEL_ID::EquipXiLianPanel);
    ASSERT_TRUE(xilian);
    // Given the hero; the bag piece it does not wear is refined with hero index 0.
    auto* panel = xilian->GetComponent<EquipXiLianPanel>();
    ASSERT_TRUE(panel && panel->nowHero);
    EXPECT_EQ(panel->nowHero->index, 5);
    EXPECT_EQ(panel->heroIndex, 0);
    // The refining panel goes away first, then the wear click is made on the detail panel that was
    // open beneath it.
    ui->Destroy(PANEL_ID::EquipXiLianPanel);
    Advance(1);
    ASSERT_TRUE(Click(kOne + "btnZb"));
    const auto sent = Sent(214);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 1);
    EXPECT_EQ(sent[0]["equipIndex"], 43);
    EXPECT_EQ(sent[0]["heroIndex"], 5);
    EXPECT_EQ(sounds, std::vector<std::string>{"8_YiJianEquip"});
    // The listener was there for both clicks, so this also checks that refining and wearing
    // together raised a single event with an int, the value 2.
    EXPECT_EQ(guide, std::vector<int>{2});
    EXPECT_EQ(setRows, std::vector<int>{3005});
    Advance(1);
    EXPECT_FALSE(ui->HadOpenPanel(303));
    EXPECT_FALSE(ui->HadOpenPanel(1050));
    EventCenter::instance->RemoveListener(GameEventTypeDefine::ClickEquipItem, onGuide);
}

TEST_F(EquipCompareTest, EachSideStrengthensForItsOwner) {
    // Lowered from 20, the end of the price table, so that the bag piece has a next level to pay
    // for. It is set before the panel opens and draws the piece.
    bag->strengLevel = 3;
    ASSERT_TRUE(Open1051());
    // Side 2 is clicked first, so sent[0] belongs to bag piece 42 with hero index 0, and sent[1]
    // to worn piece 41 with hero index 5.
    ASSERT_TRUE(Click(kTwo + "buttons2/btnStreng2"));
    ASSERT_TRUE(Click(kTwo + "buttons1/btnStreng1"));
    const auto sent = Sent(106);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["equipIndex"], 42);
    EXPECT_EQ(sent[0]["heroIndex"], 0);
    EXPECT_EQ(sent[1]["equipIndex"], 41);
    EXPECT_EQ(sent[1]["heroIndex"], 5);
    EXPECT_TRUE(sounds.empty()); // the compare panel strengthens silently
}

TEST_F(EquipCompareTest, FitCentresTheShorterSide) {
    struct Case {
        int h1, h2;
        float y1, y2;
    };
    // Both parents take the larger height, and the shorter child moves up by half the difference:
    // 400 and 300 give (400 - 300) / 2 = 50 for the second. The pair 301 and 300 expects 0.5,
    // which whole-number division would turn into 0.
    for (const Case& c : {Case{400, 300, 0, 50}, Case{301, 300, 0, 0.5f}, Case{300, 400, 50, 0}}) {
        plat::GameObject* root = runtime().Create("Fit");
        auto make = [&](const char* name, int h, plat::GameObject* parent) {
            plat::GameObject* go = runtime().Create(name, parent);
            auto* s = go->AddComponent<plat::UISprite>();
            s->SetHeight(h);
            return s;
        };
        auto* fit = root->AddComponent<EquipCompareFit>();
        // The parents start at height 10, unlike any expected result, so the height checks pass
        // only if Fit has resized them.
        auto* p1 = make("p1", 10, root);
        auto* p2 = make("p2", 10, root);
        fit->parentWidget1 = plat::Ref<plat::Widget>(p1);
        fit->parentWidget2 = plat::Ref<plat::Widget>(p2);
        // Each child hangs under its own parent, so the local position compared below is its
        // offset within that parent.
        fit->childWidget1 = plat::Ref<plat::Widget>(make("c1", c.h1, p1->gameObject()));
        fit->childWidget2 = plat::Ref<plat::Widget>(make("c2", c.h2, p2->gameObject()));
        fit->Fit();
        const int h = std::max(c.h1, c.h2);
        EXPECT_EQ(p1->height(), h);
        EXPECT_EQ(p2->height(), h);
        EXPECT_FLOAT_EQ(fit->childWidget1.Get()->gameObject()->localPosition().y, c.y1);
        EXPECT_FLOAT_EQ(fit->childWidget2.Get()->gameObject()->localPosition().y, c.y2);
        runtime().Destroy(root);
        Frame();
    }
}

TEST_F(EquipCompareTest, ShareBlocksBothSidesAndTheDetailPanel) {
    ASSERT_TRUE(Open1051());
    ASSERT_TRUE(Click(kTwo + "buttons2/btnChat2"));
    const auto sent = Sent(241);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["equipIndex"], 42);
    EXPECT_EQ(sent[0]["heroIndex"], 0);
    EXPECT_EQ(LastTip(), "装备分享已发送");
    Advance(0.5);
    for (const char* side : {"buttons1/btnChat1", "buttons2/btnChat2"}) {
        SCOPED_TRACE(side);
        EXPECT_FALSE(ChatTakesClicks(kTwo + side));
        EXPECT_TRUE(Active(kTwo + side + "/txtXuan"));
        EXPECT_FALSE(Active(kTwo + side + "/imgXuan"));
        EXPECT_EQ(Text(kTwo + side + "/txtXuan"), "29");
    }
    ui->Destroy(PANEL_ID::EquipInfoTwoPanel);
    Advance(1);
    auto* one = Open<EquipInfoOnePanel>(PANEL_ID::EquipInfoOnePanel);
    ASSERT_TRUE(one);
    // The detail panel is opened without a hero this time, and the share button is blocked all the
    // same.
    one->Create(std::nullopt, bag, false);
    Frame();
    EXPECT_FALSE(ChatTakesClicks(kOne + "btnChat"));
    EXPECT_EQ(Text(kOne + "btnChat/txtXuan"), "28");
    // Together with the 1.5 seconds already run this makes 30.1, just past the end of the wait, so
    // the button takes clicks again and the icon replaces the number.
    Advance(28.6);
    EXPECT_TRUE(ChatTakesClicks(kOne + "btnChat"));
    EXPECT_FALSE(Active(kOne + "btnChat/txtXuan"));
    EXPECT_TRUE(Active(kOne + "btnChat/imgXuan"));
}

TEST_F(EquipCompareTest, APieceGoneAfterAStateMessageKeepsItsDrawingAndItsButtonsDoNothing) {
    // With level 3 a next level exists, so the missing request further down comes from the missing
    // piece and not from a piece at its top level.
    bag->strengLevel = 3;
    ASSERT_TRUE(Open1051());
    // Only the model forgets the piece. The fixture's bag pointer keeps the object itself alive,
    // so the panel can go on showing it.
    Model().items.clear(); // smelted elsewhere
    game().dataPool->UpdateModels(R"({"pd":1097,"a":0})");
    ASSERT_TRUE(Click(kTwo + "buttons2/btnStreng2"));
    EXPECT_TRUE(Sent(106).empty());
    ASSERT_TRUE(Click(kTwo + "buttons1/btnStreng1"));
    // Piece 41 is worn by the hero and was never in the model's item list, so its button still
    // works. The requests were not cleared, so the count of 1 covers both clicks.
    EXPECT_EQ(Sent(106).size(), 1u);
}

} // namespace
