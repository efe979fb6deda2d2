/*
 * Opens the panel that sets another player's heroes beside the player's own, then presses its
 * buttons and checks heroes, equipment, set bars and names. Side 0 is the other player and is
 * filled from OtherRoleInfo; side 1 is the player and combines the heroes in HeroModel with the
 * slots in MainLineUp. A slot holds a hero's index, with 0 for empty. The tests fill both sides
 * before opening the panel. The last test leaves the panel out and builds single equipment cells
 * by hand.
 */
#include "FriendFixture.h"

#include "core/DataPool.h"
#include "equip/info/EquipInfoOneCell.h"
#include "equip/info/EquipInfoPanel.h"
#include "equip/taozhuang/SuitAttributeBar.h"
#include "hero/model/HeroLineUps.h"
#include "hero/model/HeroModel.h"
#include "hero/model/HeroVo.h"
#include "hero/view/NowHeroInfo.h"
#include "social/friend/FriendEquipCell.h"
#include "social/friend/FriendEquipComparePanel.h"
#include "social/friend/FriendInfoPanel.h"
#include "social/friend/OtherRoleInfo.h"
#include "startup/config/StaticEquipPool.h"
#include "support/EquipRows.h"
#include "ui/text/EquipVo.h"

namespace {

// A line-up under the test's control. Its queries ignore their arguments, and both GetZhenRong and
// GetIndexZhenRong hand out the same slots, so a test sets one vector whichever of them is asked.
class MainLineUp : public HeroLineUps {
public:
    int GetHeroPos(int32_t, int) const override { return -1; }
    std::vector<int32_t> GetZhenRong(int) const override { return slots; }
    std::vector<int32_t> GetIndexZhenRong(int) const override { return slots; }
    std::vector<int32_t> GetZhuXianHeros() const override { return {}; }
    int nowFuBenIndex() const override { return 0; }
    std::vector<int32_t> slots = std::vector<int32_t>(6, 0);
};

std::shared_ptr<EquipVo> Piece(int32_t templateId, int strengLevel = 0) {
    auto e = std::make_shared<EquipVo>();
    e->equipTemlateId = templateId;
    e->strengLevel = strengLevel;
    return e;
}

// The index is what line-up slots refer to and what the tests compare. Hero(2) gets template
// 10002, while a main role gets 80000001 whatever its index.
std::shared_ptr<HeroVo> Hero(int32_t index, std::vector<int32_t> pieces = {}, bool mainRole = false) {
    auto h = std::make_shared<HeroVo>();
    h->index = index;
    h->templateId = mainRole ? 80000001 : 10000 + index;
    h->isMainRole = mainRole;
    for (int32_t t : pieces) h->equips.push_back(Piece(t));
    return h;
}

// The other player "Amy" (level 40) and the player "Me" (level 33), with equipment rows: a
// two-piece set (helmet 31001, armour 31002), a plain weapon 30007, a two-handed weapon 30009
// (worn in the weapon slot), boots 30004.
class FriendInfo : public FriendTest {
protected:
    FriendInfo() {
        DataPool& pool = *game().dataPool;
        pool.heroModel = MakeOwnedService<HeroModel>();
        pool.roleVo.level = 33;
        // Members are built before the constructor body runs, so lineUp is ready when its address
        // is taken. Each test has its own fixture, and the pointer must be set again for it.
        HeroLineUps::current = &lineUp;
        testsupport::AddEquipRow(tables, 31001, 1, 5, 1, 5, "龙鳞头盔");
        testsupport::AddEquipRow(tables, 31002, 2, 5, 1, 5, "龙鳞铠甲");
        testsupport::AddEquipRow(tables, 30007, 7, 2, 0, 1, "青铜长剑");
        testsupport::AddEquipRow(tables, 30009, 9, 2, 0, 1, "青铜法杖");
        testsupport::AddEquipRow(tables, 30004, 4, 2, 0, 1, "青铜战靴");
        other().roleName = "Amy";
        other().level = 40;
    }

    OtherRoleInfo& other() { return *game().dataPool->otherRoleInfo; }
    // The slots are replaced as a whole and not padded to six, which lets a test hand over a short
    // line-up. The hero model has to exist already, as it does after the constructor.
    void Own(std::vector<std::shared_ptr<HeroVo>> heroes, std::vector<int32_t> slots) {
        game().dataPool->heroModel->cells = std::move(heroes);
        lineUp.slots = std::move(slots);
    }
    FriendInfoPanel* Info() { return Open<FriendInfoPanel>(PANEL_ID::FriendInfoPanel); }
    void Press(const plat::Ref<plat::GameObject>& btn) { Click(btn.Get()); }
    // An empty side reads as -1, so a comparison fails with a number instead of following a null
    // pointer.
    static int Index(const std::shared_ptr<HeroVo>& h) { return h ? h->index : -1; }

    MainLineUp lineUp;
};

TEST_F(FriendInfo, BrowsingWrapsTheOtherSideAndSkipsEmptySlotsOnTheOwn) {
    other().heros = {Hero(1, {}, true), Hero(2), Hero(3)};
    // The main role has index 1 and sits in slot 3, so the player's side opens there and not at
    // slot 1, the first one filled.
    Own({Hero(1, {}, true), Hero(2), Hero(3)}, {0, 2, 0, 1, 0, 3});
    FriendInfoPanel* p = Info();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->nowHeroPos0, 0);
    EXPECT_EQ(p->nowHeroPos1, 3) << "the main role's slot";
    struct Step {
        plat::Ref<plat::GameObject> FriendInfoPanel::*btn;
        int pos0, pos1, hero1;
    };
    // The two sides count in opposite directions. On side 0 left goes down and wraps from 0 to 2,
    // and right goes up. On side 1 left goes up, from slot 3 over the empty 4 to 5, then past 0 to
    // 1 and back to 3, while right walks 3, 1, 5, 3.
    const Step steps[] = {
        {&FriendInfoPanel::btnLeft0, 2, 3, 1},  {&FriendInfoPanel::btnRight0, 0, 3, 1},
        {&FriendInfoPanel::btnRight0, 1, 3, 1}, {&FriendInfoPanel::btnLeft1, 1, 5, 3},
        {&FriendInfoPanel::btnLeft1, 1, 1, 2},  {&FriendInfoPanel::btnLeft1, 1, 3, 1},
        {&FriendInfoPanel::btnRight1, 1, 1, 2}, {&FriendInfoPanel::btnRight1, 1, 5, 3},
        {&FriendInfoPanel::btnRight1, 1, 3, 1},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        Press(p->*steps[i].btn);
        EXPECT_EQ(p->nowHeroPos0, steps[i].pos0) << "step " << i;
        EXPECT_EQ(p->nowHeroPos1, steps[i].pos1) << "step " << i;
        // The other player's heroes were listed with indexes 1 to 3, so the expected index is the
        // position plus one.
        EXPECT_EQ(Index(p->nowHeroVo0), steps[i].pos0 + 1) << "step " << i;
        EXPECT_EQ(Index(p->nowHeroVo1), steps[i].hero1) << "step " << i;
    }
}

TEST_F(FriendInfo, LineUpsWithoutTheMainRoleOrAnyHeroEnd) {
    struct Case {
        std::vector<int32_t> slots;
        size_t otherHeroes;
        int startSlot, hero1, hero0;
    };
    const Case cases[] = {
        {{0, 0, 4, 0, 7, 0}, 2, 2, 4, 1},  // no main role: the first slot with a hero
        {{0, 0, 0, 0, 0, 0}, 2, 0, -1, 1}, // empty line-up: that side empty
        {{9, 0, 0, 0, 0, 0}, 0, 0, -1, -1}, // an index the player does not own; a player without heroes
        {{0, 4}, 1, 1, 4, 1},              // a short line-up
    };
    for (const Case& c : cases) {
        other().heros.clear();
        for (size_t i = 0; i < c.otherHeroes; ++i) other().heros.push_back(Hero(int32_t(i) + 1));
        Own({Hero(4), Hero(7)}, c.slots);
        FriendInfoPanel* p = Info();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->nowHeroPos1, c.startSlot);
        // Pressing left and then right brings each side back to where it started, so the expected
        // heroes are those shown on opening. It also proves that the search for the next filled
        // slot ends when a side has no hero at all.
        for (auto btn : {&FriendInfoPanel::btnLeft0, &FriendInfoPanel::btnRight0, &FriendInfoPanel::btnLeft1,
                         &FriendInfoPanel::btnRight1})
            Press(p->*btn);
        EXPECT_EQ(Index(p->nowHeroVo1), c.hero1);
        EXPECT_EQ(Index(p->nowHeroVo0), c.hero0);
        EXPECT_EQ(p->heroInfo1.Get()->gameObject()->activeSelf(), c.hero1 != -1) << "an empty side shows no plate";
        // The old panel is destroyed and given a second to go, so that the next case opens a new
        // one on its own data.
        ui->Destroy(PANEL_ID::FriendInfoPanel);
        AdvanceTime(1);
    }
}

TEST_F(FriendInfo, APieceWornOnOneSideShowsItsTipAndOnBothComparesWithTheOthersLeft) {
    other().heros = {Hero(1, {31001, 30007}, true)};
    Own({Hero(1, {30009, 30004}, true)}, {1, 0, 0, 0, 0, 0});
    FriendInfoPanel* p = Info();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->equips0.size(), 8u);
    ASSERT_EQ(p->equips1.size(), 8u);
    // Slots are numbered from 1 and the vectors from 0, so slot 7 is element 6. The same shift
    // makes equipVos0[0] the helmet in slot 1.
    auto cell = [&](int side, int slot) { return (side == 0 ? p->equips0 : p->equips1)[size_t(slot - 1)].Get()->gameObject(); };

    Click(cell(1, 1)); // nothing worn there by the player
    Click(cell(0, 1));
    ASSERT_TRUE(IsOpen(PANEL_ID::EquipInfoPanel));
    // This compares with the panel's own entry, so the tip has to receive the very piece that is
    // worn and not a copy of it.
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::EquipInfoPanel)->GetComponent<EquipInfoPanel>()->equipVo, p->equipVos0[0]);
    ui->Destroy(PANEL_ID::EquipInfoPanel);
    Click(cell(1, 4));
    ASSERT_TRUE(IsOpen(PANEL_ID::EquipInfoPanel));
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::EquipInfoPanel)->GetComponent<EquipInfoPanel>()->equipVo->equipTemlateId, 30004);
    ui->Destroy(PANEL_ID::EquipInfoPanel);
    AdvanceTime(1);

    for (int side : {0, 1}) {
        // Both weapon cells must open the same comparison. The player's 30009 was added with 9
        // where the sword 30007 has 7, yet it has to be found through slot 7. The levels 40 and 33
        // are the ones the fixture gave the two players.
        Click(cell(side, 7));
        ASSERT_TRUE(IsOpen(PANEL_ID::FriendEquipComparePanel)) << "side " << side;
        auto* cmp = ui->GetPanelById(PANEL_ID::FriendEquipComparePanel)->GetComponent<FriendEquipComparePanel>();
        EXPECT_EQ(cmp->equipCell0.Get()->equipVo->equipTemlateId, 30007) << "the other player's piece on the left";
        EXPECT_EQ(cmp->equipCell1.Get()->equipVo->equipTemlateId, 30009) << "a two-handed weapon counts for the weapon slot";
        EXPECT_EQ(cmp->equipCell0.Get()->level, 40);
        EXPECT_EQ(cmp->equipCell1.Get()->level, 33);
        EXPECT_EQ(cmp->txtName0.Get()->text(), "Amy");
        EXPECT_EQ(cmp->txtName1.Get()->text(), "Me");
        ui->Destroy(PANEL_ID::FriendEquipComparePanel);
        AdvanceTime(1);
    }
    // The list holds the requests to open a panel, in order: the info panel, two tips and two
    // comparisons. Had the first click, on the empty cell, asked for anything, there would be a
    // sixth entry.
    const std::vector<int> expected{int(PANEL_ID::FriendInfoPanel), int(PANEL_ID::EquipInfoPanel), int(PANEL_ID::EquipInfoPanel),
                                    int(PANEL_ID::FriendEquipComparePanel), int(PANEL_ID::FriendEquipComparePanel)};
    EXPECT_EQ(ui->asked, expected) << "a click on an empty slot opens nothing";
}

TEST_F(FriendInfo, TwoPiecesOfOneSetGiveOneBarAndNoSetShowsTheMarker) {
    other().heros = {Hero(1, {31001, 31002, 30007}, true), Hero(2, {30007})};
    Own({Hero(1, {30004}, true)}, {1, 0, 0, 0, 0, 0});
    FriendInfoPanel* p = Info();
    ASSERT_TRUE(p);
    // Bars being destroyed are left out, because they can still be children of the view for a
    // while. Without that test the old hero's bar would be counted right after the button press
    // below.
    auto bars = [](plat::GameObject* view) {
        std::vector<SuitAttributeBar*> out;
        for (const auto& ch : view->children())
            if (!ch->IsDestroying())
                if (auto* b = ch->GetComponent<SuitAttributeBar>()) out.push_back(b);
        return out;
    };
    const auto fri = bars(p->ScrollViewFri.Get());
    ASSERT_EQ(fri.size(), 1u);
    // Pieces 31001 and 31002 belong to one set and share one bar, which lists both slots. The
    // plain weapon 30007 adds none.
    EXPECT_EQ(fri[0]->hadtypes, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(fri[0]->gameObject()->localPosition().y, 150);
    EXPECT_FALSE(p->objKongFir.Get()->activeSelf());
    EXPECT_TRUE(bars(p->scrollViewMe.Get()).empty());
    EXPECT_TRUE(p->objKongMe.Get()->activeSelf());

    Press(p->btnRight0);
    EXPECT_TRUE(bars(p->ScrollViewFri.Get()).empty()) << "the other hero's bars go with it";
    EXPECT_TRUE(p->objKongFir.Get()->activeSelf());
}

// Hero sets no name, so both plates have to take theirs from the player the hero belongs to.
TEST_F(FriendInfo, TheOtherMainRolesPlateShowsTheOtherPlayersName) {
    other().heros = {Hero(1, {}, true)};
    Own({Hero(1, {}, true)}, {1, 0, 0, 0, 0, 0});
    FriendInfoPanel* p = Info();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->txtName0.Get()->text(), "Amy");
    EXPECT_EQ(p->txtName1.Get()->text(), "Me");
    EXPECT_EQ(p->heroInfo0.Get()->txtName.Get()->text(), "Amy");
    EXPECT_EQ(p->heroInfo1.Get()->txtName.Get()->text(), "Me");
}

TEST_F(FriendInfo, EquipCellDrawsThePieceOrTheSlotsPlaceholder) {
    // Each row is filled before the next is appended, so no reference is used after growth that
    // may have moved the rows.
    StaticEquipVo& reborn = tables.staticEquipPool->datapool.emplace_back();
    reborn.id = 32001, reborn.name = "星辉头盔", reborn.color = 6, reborn.zhuangdeng = 8, reborn.zhuanshen = 1;
    StaticEquipVo& odd = tables.staticEquipPool->datapool.emplace_back();
    odd.id = 39999, odd.name = "异色", odd.color = 9;
    plat::GameObject* root = runtime().Create("cells", center);
    struct Case {
        int pos;
        int32_t piece; // 0: empty slot
        std::string frame, ware, name, level, zhuangDeng, badge;
        bool wareShown;
    };
    // Every sprite starts out named "keep", so that word in a case means the cell left it alone:
    // position 0 has no placeholder to set and colour 9 no frame. For 32001, the +7 is the
    // strength level, R.8 comes from zhuangdeng 8 and ZSD1 from zhuanshen 1. The placeholder
    // follows the position even when a piece hides it.
    const Case cases[] = {
        {1, 0, "img_zuo2_bai", "img_buwei_toukui", "", "", "", "", true},
        {8, 0, "img_zuo1_bai", "img_buwei_fushou", "", "", "", "", true},
        {0, 0, "bai", "keep", "", "", "", "", true},
        {3, 32001, "img_zuo4_hong", "img_buwei_jianjia", "星辉头盔", "+7", "R.8", "PicRes/ZhuanSheng/ZSD1", false},
        {7, 39999, "keep", "img_buwei_wuqi", "异色", "+7", "R.0", "", false},
        {5, 12345, "img_zuo3_bai", "img_buwei_xianglian", "", "", "", "", true}, // no table row: drawn empty
    };
    for (const Case& c : cases) {
        plat::GameObject* go = runtime().Create("cell", root);
        auto* cell = go->AddComponent<FriendEquipCell>();
        auto sprite = [&](const char* n) {
            auto* s = runtime().Create(n, go)->AddComponent<plat::UISprite>();
            s->SetSpriteName("keep");
            return plat::Ref<plat::UISprite>(s);
        };
        auto label = [&](const char* n) { return plat::Ref<plat::UILabel>(runtime().Create(n, go)->AddComponent<plat::UILabel>()); };
        cell->bg = sprite("bg");
        cell->imgWare = sprite("imgWare");
        cell->skillIcon = runtime().Create("icon", go)->AddComponent<plat::UITexture>();
        cell->imgZhuanSheng = runtime().Create("zs", go)->AddComponent<plat::UITexture>();
        cell->imgSuo = runtime().Create("suo", go);
        cell->txtName = label("name");
        cell->txtLevel = label("level");
        cell->txtZhuangDeng = label("zd");
        // The position goes in before Create, because the frame and placeholder expected
        // afterwards depend on it.
        cell->SetPos(c.pos);
        cell->Create(c.piece ? Piece(c.piece, 7) : nullptr);
        // The trace lasts until the end of this pass, so a failure in any check below names its
        // case.
        SCOPED_TRACE("pos " + std::to_string(c.pos) + " piece " + std::to_string(c.piece));
        EXPECT_EQ(cell->bg.Get()->spriteName(), c.frame);
        EXPECT_EQ(cell->imgWare.Get()->spriteName(), c.ware);
        EXPECT_EQ(cell->imgWare.Get()->gameObject()->activeSelf(), c.wareShown);
        // Icon and placeholder exclude each other: a piece with a table row shows its icon, and an
        // empty slot or an unknown id shows the placeholder.
        EXPECT_EQ(cell->skillIcon.Get()->gameObject()->activeSelf(), !c.wareShown);
        EXPECT_EQ(cell->txtName.Get()->text(), c.name);
        EXPECT_EQ(cell->txtLevel.Get()->text(), c.level);
        EXPECT_EQ(cell->txtZhuangDeng.Get()->gameObject()->activeSelf(), !c.zhuangDeng.empty());
        // An empty string in the table means the label is hidden, and then its text is not
        // compared, as a hidden label may hold anything.
        if (!c.zhuangDeng.empty()) {
            EXPECT_EQ(cell->txtZhuangDeng.Get()->text(), c.zhuangDeng);
        }
        EXPECT_EQ(cell->imgZhuanSheng.Get()->gameObject()->activeSelf(), !c.badge.empty());
        if (!c.badge.empty()) {
            EXPECT_EQ(cell->imgZhuanSheng.Get()->texture(), c.badge);
        }
        EXPECT_FALSE(cell->imgSuo.Get()->activeSelf());
    }
}

} // namespace
