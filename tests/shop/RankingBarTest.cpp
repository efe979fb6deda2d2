/*
 * Checks one row of the ranking list: which measure it shows per board kind, its place, skills,
 * arena tier, map text, line-up popup and squad mark. Bar parses a JSON row into a RankVo, builds
 * the row from its prefab and calls Create, without a server response. Skills, talents, tiers and
 * levels are looked up in tables that start empty, so a test adds what it needs before calling
 * Bar. The board kind and the squad roster are statics, which the destructor resets.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "core/DataPool.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "shop/ranking/RankModel.h"
#include "shop/ranking/RankRowUi.h"
#include "shop/ranking/RankingBar.h"
#include "shop/ranking/RankingPanel.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticJjcPool.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticTianFuPool.h"
#include "ui/panels/PanelLoader.h"

namespace {

class RankingBarTest : public ShopTest {
protected:
    RankingBarTest() {
        tables.staticSkillPool = std::make_unique<StaticSkillPool>();
        tables.staticTianFuPool = std::make_unique<StaticTianFuPool>();
        tables.staticJjcPool = std::make_unique<StaticJjcPool>();
        tables.staticGameLevelPool = std::make_unique<StaticGameLevelPool>();
        // The squad test relies on this identity: a row with this id and name is the player's own
        // and gets no mark.
        game().dataPool->roleVo.roleId = "me";
        game().dataPool->roleVo.roleName = "我";
    }
    ~RankingBarTest() override {
        RankRowUi::squadRoster = {};
        RankingPanel::nowRankType = 0;
    }

    // Fills in whichever of rank, templateId, roleId and roleName the test leaves out. By default
    // the row belongs to somebody other than the player.
    RankingBar* Bar(int kind, nlohmann::json row) {
        // Create is given the row but not the board kind, so the kind has to be in place before it
        // runs.
        RankingPanel::nowRankType = kind;
        for (const char* k : {"rank", "templateId"})
            if (!row.contains(k)) row[k] = 1;
        if (!row.contains("roleId")) row["roleId"] = "other";
        if (!row.contains("roleName")) row["roleName"] = "别人";
        auto vo = std::make_shared<RankVo>();
        vo->Update(row);
        plat::GameObject* go = PanelLoader::Instantiate("UI/RankingPanel/RankingBar", center);
        Frame();
        auto* bar = go->GetComponent<RankingBar>();
        bar->Create(vo);
        return bar;
    }
    // Adds a skill and, unless talentType is 0, a talent with the same id that points to it
    // through openSkillId. A skill added with 0 has no talent at all, which is the case where the
    // badge stays hidden.
    void AddSkill(int id, int chufaType, int talentType = 0) {
        StaticSkillVo& s = tables.staticSkillPool->datapool.emplace_back();
        s.templateId = id;
        s.chufaType = chufaType;
        s.icon = "s" + std::to_string(id);
        if (talentType == 0) return;
        StaticHeroTianFuVo& t = tables.staticTianFuPool->datapool.emplace_back();
        t.id = id;
        t.openSkillId = id;
        t.type = talentType;
    }
    // Both ends belong to the tier: the 0 to 0 tier added further down holds exactly the value 0.
    void AddTier(int from, int to, const char* name) {
        StaticJjcVo& r = tables.staticJjcPool->datapool.emplace_back();
        r.startJiFen = from;
        r.endJiFen = to;
        r.duanwei = name;
        r.icon = name;
    }
    static bool Shown(const plat::Component* c) { return c->gameObject()->activeSelf(); }
};

TEST_F(RankingBarTest, KindsShowTheirOwnMeasure) {
    const struct {
        int kind;
        bool skill, hero, wujin, map, zhanli, pvp;
    } cases[] = {
        {1, false, true, false, true, false, false},
        {2, false, true, true, false, false, false},
        {3, true, false, false, false, true, false},
        {4, false, true, false, false, false, true},
    };
    for (const auto& c : cases) {
        RankingBar* b = Bar(c.kind, {{"wujingLevel", 57}, {"mainRoleZhanli", 123456}});
        EXPECT_EQ(b->skillGroup->activeSelf(), c.skill) << c.kind;
        EXPECT_EQ(b->heroGroup->activeSelf(), c.hero) << c.kind;
        EXPECT_EQ(Shown(b->txtWuJinLevel.Get()), c.wujin) << c.kind;
        EXPECT_EQ(b->mapGroup->activeSelf(), c.map) << c.kind;
        EXPECT_EQ(Shown(b->txtZhanLi.Get()), c.zhanli) << c.kind;
        EXPECT_EQ(b->groupPVP->activeSelf(), c.pvp) << c.kind;
        // The texts are filled in on all four kinds, even where the label is hidden. The kind
        // decides only what is visible.
        EXPECT_EQ(b->txtWuJinLevel->text(), "57关");
        EXPECT_EQ(b->txtZhanLi->text(), "123456");
    }
    // For kind 5 the row leaves its name empty although the data has one.
    RankingBar* boss = Bar(5, {{"roleName", "boss"}});
    EXPECT_EQ(boss->txtName->text(), "") << "a boss board is drawn by boss rows";
}

TEST_F(RankingBarTest, PlaceOrTheNotOnBoardMarker) {
    // Rank 0 means the player is not on the board, so the marker replaces the number. The
    // bracketed text in the name must appear as typed and not act as a colour code.
    RankingBar* off = Bar(3, {{"rank", 0}, {"level", 31}, {"roleName", "[ff0000]红"}});
    EXPECT_FALSE(Shown(off->txtRank.Get()));
    EXPECT_TRUE(off->txtWeiShangBang->activeSelf());
    EXPECT_EQ(off->txtLv->text(), "Lv.31");
    EXPECT_EQ(off->txtName->text(), "[ff0000]红");
    EXPECT_FALSE(off->txtName->supportEncoding()) << "names are plain text";
    RankingBar* on = Bar(3, {{"rank", 12}});
    EXPECT_TRUE(Shown(on->txtRank.Get()));
    EXPECT_EQ(on->txtRank->text(), "12");
    EXPECT_FALSE(on->txtWeiShangBang->activeSelf());
}

TEST_F(RankingBarTest, SkillSlotsActiveThenPassive) {
    AddSkill(1001, 1);
    AddSkill(1003, 1);
    AddSkill(2001, 2);
    // Active skills take the first slots and passive ones follow. The 0 in the middle still uses
    // up slot 1, so 1003 lands in slot 2 and 2001 in slot 3.
    RankingBar* b = Bar(3, {{"zhuDongSkills", {1001, 0, 1003}}, {"beiDongSkills", {2001}}});
    std::vector<std::string> icons;
    for (const auto& t : b->skillIcons) icons.push_back(t->texture());
    EXPECT_EQ(icons[0], "PicRes/skillIcon/s1001");
    // An id of 0 gets the blank picture, unlike slot 4, which no list reaches and which is left
    // untouched.
    EXPECT_EQ(icons[1], "PicRes/kong");
    EXPECT_EQ(icons[2], "PicRes/skillIcon/s1003");
    EXPECT_EQ(icons[3], "PicRes/skillIcon/s2001");
    EXPECT_EQ(icons[4], "") << "a slot without a skill keeps its template state";
    EXPECT_FALSE(Shown(b->skillTypes[1].Get()));
}

TEST_F(RankingBarTest, SkillBadgesByTriggerAndTalentType) {
    // The badge depends on the pair: talent types 1, 2 and 3 give 1, 24 and 20 for trigger 1, but
    // 22, 23 and 21 for trigger 2. It is hidden without a talent (1, 0) or with another trigger
    // (3, 1).
    const struct {
        int chufa, talent;
        const char* badge; // nullptr: hidden
    } cases[] = {
        {1, 1, "jineng (1)"},  {1, 2, "jineng (24)"}, {1, 3, "jineng (20)"}, {2, 1, "jineng (22)"},
        {2, 2, "jineng (23)"}, {2, 3, "jineng (21)"}, {1, 0, nullptr},       {3, 1, nullptr},
    };
    // A fresh id per case, 5001 to 5008, because the tables keep the rows of earlier cases.
    int id = 5000;
    for (const auto& c : cases) {
        AddSkill(++id, c.chufa, c.talent);
        RankingBar* b = Bar(3, {{"zhuDongSkills", {id}}});
        plat::UISprite* badge = b->skillTypes[0].Get();
        EXPECT_EQ(Shown(badge), c.badge != nullptr) << c.chufa << "/" << c.talent;
        if (c.badge) {
            EXPECT_EQ(badge->spriteName(), c.badge) << c.chufa << "/" << c.talent;
        }
    }
    // A talent type with no badge of its own keeps the slot's sprite and shows it.
    AddSkill(6001, 2, 7);
    RankingBar* b = Bar(3, {{"zhuDongSkills", {6001}}});
    EXPECT_TRUE(Shown(b->skillTypes[0].Get()));
    // "jineng (1)" comes from the prefab here. No pair with trigger 2 in the table above leads to
    // it.
    EXPECT_EQ(b->skillTypes[0]->spriteName(), "jineng (1)");
}

TEST_F(RankingBarTest, ArenaTierForThePoints) {
    AddTier(1, 999, "青铜");
    AddTier(1000, 1999, "白银");
    RankingBar* b = Bar(4, {{"jjJifen", 0}});
    // 0 lies below the first tier, which starts at 1, so the lookup falls back to the last row
    // added.
    EXPECT_EQ(b->imgRankName->text(), "白银") << "no tier holds 0: the last one";
    EXPECT_EQ(b->txtPVPJiFen->text(), "0");
    AddTier(0, 0, "新手");
    b = Bar(4, {{"jjJifen", 0}});
    EXPECT_EQ(b->imgRankName->text(), "新手");
    b = Bar(4, {{"jjJifen", 1500}});
    // 新手 is now the last row, so 白银 can come only from the range 1000 to 1999 and not from the
    // fallback.
    EXPECT_EQ(b->imgRankName->text(), "白银");
    EXPECT_EQ(b->txtPVPJiFen->text(), "1500");
    EXPECT_EQ(b->imgRank->texture(), "PicRes/rankIcon/白银");
}

TEST_F(RankingBarTest, MapTextDropsTheChapter) {
    StaticGameLevelVo level;
    level.chapterId = 2;
    level.danci = 4;
    level.name = "2-5-10";
    // The pool keeps a list of levels under each id, and openLevel in the row is that id.
    tables.staticGameLevelPool->datapool[2510].push_back(level);
    RankingBar* b = Bar(1, {{"openLevel", 2510}});
    // "2-5-10" loses the part up to its first dash.
    EXPECT_EQ(b->txtMapLevel->text(), "5-10");
    EXPECT_FALSE(b->txtMap->text().empty());
}

TEST_F(RankingBarTest, LineUpPopupLeavesOutTheMainRole) {
    for (int id : {10001, 10002, 10003, 10004}) AddHero(id);
    nlohmann::json heroes = nlohmann::json::array();
    // 80000001 stands for the main role. It comes first here, so leaving it out moves the other
    // four up by one and empties the fifth icon.
    for (int id : {80000001, 10001, 10002, 10003, 10004}) heroes.push_back({{"templateId", id}});
    RankingBar* b = Bar(1, {{"heros", heroes}});
    // Set before the popup opens, so that the check below can tell whether the icons work on their
    // own copies of the records.
    for (const auto& hero : b->rankVo->heros) hero->star = 5;
    EXPECT_FALSE(b->btnInfo->activeSelf());
    Click(b->gameObject());
    ASSERT_TRUE(b->btnInfo->activeSelf());
    std::vector<int> shown;
    for (const auto& icon : b->heroIcons) {
        shown.push_back(icon->simpleVo ? icon->simpleVo->templateId : 0);
        EXPECT_TRUE(Shown(icon.Get()));
    }
    EXPECT_EQ(shown, (std::vector<int>{10001, 10002, 10003, 10004, 0}));
    EXPECT_EQ(b->heroIcons[0]->simpleVo->star, 0);
    // Index 1 is hero 10001, the one icon 0 shows, because the main role still holds index 0 in
    // the record. Clearing the star on the shared record would change the board's data.
    EXPECT_EQ(b->rankVo->heros[1]->star, 5) << "the board keeps its records";

    Click(b->heroIcons[4]->gameObject());
    EXPECT_FALSE(IsOpen(PANEL_ID::HeroInfoPanel)) << "an empty icon opens nothing";
    Click(b->gameObject());
    EXPECT_FALSE(b->btnInfo->activeSelf()) << "a second click closes it";
    Click(b->gameObject());
    // List rows are reused, so Create has to close a popup left open by the previous entry.
    b->Create(b->rankVo);
    EXPECT_FALSE(b->btnInfo->activeSelf()) << "a reused row starts closed";
}

TEST_F(RankingBarTest, SquadMarkForMatesButNotTheLastEntryNorThePlayer) {
    // The roster is a function returning names, and its last entry gets no mark. 甲 is marked, 乙 is
    // last, 我 is the player and 丙 is not in the squad.
    RankRowUi::squadRoster = [] { return std::vector<std::string>{"甲", "我", "乙"}; };
    const struct {
        const char* roleId;
        const char* name;
        bool mark;
    } cases[] = {{"a", "甲", true}, {"me", "我", false}, {"b", "乙", false}, {"c", "丙", false}};
    for (const auto& c : cases) {
        RankingBar* b = Bar(3, {{"roleId", c.roleId}, {"roleName", c.name}});
        EXPECT_EQ(b->objTeamMember->activeSelf(), c.mark) << c.name;
        if (c.mark) {
            // The mark sits 13 units to the right of the printed name, so its place depends on the
            // width of the text.
            EXPECT_FLOAT_EQ(b->objTeamMember->localPosition().x,
                            b->txtName->gameObject()->localPosition().x + float(b->txtName->printedSize().x) + 13);
        }
    }
}

} // namespace
