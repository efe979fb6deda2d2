/*
 * Checks how the campaign config pools parse comma-separated rows and answer lookups for levels,
 * dungeons, bosses, stories, panel unlocks, tips and chapter texts. The tests build table text,
 * load it with Fill and compare stored rows or lookup results, with most weight on missing cells,
 * repeated keys and unknown ids. Level lookups also depend on the reincarnation count in the
 * shared ConfigGameState, so the test that varies it installs the count through a scope object
 * before each lookup.
 */
#include <gtest/gtest.h>

#include "startup/config/ConfigGameState.h"
#include "startup/config/StaticBossBattlePool.h"
#include "startup/config/StaticFuBenPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticGuanKaPool.h"
#include "startup/config/StaticGuideTipPool.h"
#include "startup/config/StaticMiaoShuPool.h"
#include "startup/config/StaticOpenSystemPool.h"
#include "startup/config/StaticSpecialFuBenPool.h"
#include "startup/config/StaticSystemOpenPool.h"
#include "tests/startup/TableText.h"

namespace {

// A campaign level line: id, wave, enemy cells, drops, story and, when given, the reincarnation cell.
std::string Level(int id, int danci, const std::string& story = "null", const std::string& zhuanshen = "",
                  const std::string& drop = "1|0|500#14|0|80") {
    std::string line = std::to_string(id) + ",1," + std::to_string(danci) + ",50,1001|15,0|0,0|0|0,0|0,0|0,0|0,map,林-1-" +
                       std::to_string(id) + ",d,dd," + drop + ",x," + story + ",x";
    // Without a reincarnation value the line ends at 18 cells with no trailing comma, so the pool
    // sees a missing cell rather than an empty one.
    return zhuanshen.empty() ? line : line + "," + zhuanshen;
}

// Installs a fixed reincarnation count for one block. The destructor clears the callback instead
// of restoring an earlier one, so scopes must not be nested.
struct ZhuanShenScope {
    explicit ZhuanShenScope(int count) { ConfigGameState::Get().zhuanshen = [count] { return count; }; }
    ~ZhuanShenScope() { ConfigGameState::Get().zhuanshen = nullptr; }
};

} // namespace

TEST(CampaignTables, LevelRowsReadEnemiesDropsAndTheOptionalReincarnationCell) {
    StaticGameLevelPool pool;
    Fill(pool, CrLfTable({Level(1, 1), Level(1, 2, "a$b", "2", "1|0|500#14|0|80#1|0|700"), Level(2, 1, "null", "", "")}));
    const auto& rows = pool.datapool.at(1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].zhuanshen, 0);  // 18 cells
    EXPECT_EQ(rows[1].zhuanshen, 2);
    EXPECT_EQ(rows[1].juqing, "a\nb");
    EXPECT_EQ(rows[1].dropGold, "700");  // the later gold entry wins
    EXPECT_EQ(rows[1].dropExp, "80");
    // An empty drop cell still parses and leaves the gold amount at "0".
    EXPECT_EQ(pool.datapool.at(2)[0].dropGold, "0");
    ASSERT_EQ(rows[0].enemys.size(), 6u);
    EXPECT_EQ(rows[0].enemys[0]->enemyHeroId, 1001);
    EXPECT_EQ(rows[0].enemys[0]->enemyLevel, 15);
    // An empty enemy cell keeps its slot as an unset optional, which is why the list above still
    // has six entries.
    EXPECT_FALSE(rows[0].enemys[2].has_value());  // "0|0|0"
    EXPECT_EQ(StaticGameLevelPool::GetLevelName(3), "第3章");
}

// Wave 4 rows act as the boss rows here. GetStaticDataVo picks one by level and reincarnation
// count, while GetStaticDataVoRate lists a level's ordinary waves.
TEST(CampaignTables, BossAndWaveRowsForTheReincarnationCount) {
    StaticGameLevelPool pool;
    Fill(pool, CrLfTable({Level(1, 1), Level(1, 2), Level(1, 4, "boss0", "0"), Level(1, 4, "boss1", "1"),
                          Level(1, 4, "dup", "1"), Level(2, 4, "only", "0"), Level(3, 1, "w", "5")}));
    EXPECT_EQ(pool.datapool.at(1).size(), 4u);  // the repeated key is dropped
    struct Case {
        int count, id;
        const char* boss;
    } bosses[] = {{0, 1, "boss0"}, {1, 1, "boss1"}, {2, 1, "boss0"}, {0, 9, "null"}, {5, 3, nullptr}};
    // Level 1 has boss rows for counts 0 and 1, so count 2 falls back to boss0. Unknown level 9
    // yields a row with the filler story "null", and level 3 has no wave 4 row, so the result is
    // null.
    for (const Case& c : bosses) {
        ZhuanShenScope scope(c.count);
        const StaticGameLevelVo* row = pool.GetStaticDataVo(c.id);
        if (!c.boss) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        // A failed assertion returns from the test body, and the scope's destructor still clears
        // the count.
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->juqing, c.boss) << c.count << " " << c.id;
    }

    auto waves = [&](int id) {
        std::vector<int32_t> out;
        // Packs level and wave into one number, so level 2, wave 4 becomes 24.
        for (auto* r : pool.GetStaticDataVoRate(id)) out.push_back(r->id * 10 + r->danci);
        return out;
    };
    ZhuanShenScope none(0);
    EXPECT_EQ(waves(1), (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(waves(2), (std::vector<int32_t>{24}));  // a level with only its boss keeps it
    EXPECT_EQ(waves(3), (std::vector<int32_t>{31}));  // no row for the count: the first row
    // An unknown level gets level 1's waves.
    EXPECT_EQ(waves(9), (std::vector<int32_t>{11, 12}));
}

TEST(CampaignTables, ServerRowReplacesTheStoredRowAndKeepsItsStory) {
    StaticGameLevelPool pool;
    Fill(pool, CrLfTable({Level(1, 1, "story"), Level(1, 2)}));
    std::vector<std::string_view> cells;
    // The explicit count "0" matches the stored row, whose missing cell reads as 0, so this counts
    // as the same level and wave. The text stays in a named string because the cells are string
    // views.
    std::string line = Level(1, 1, "server", "0");
    TableCodec::Split(line, ',', cells);
    StaticGameLevelVo row{TableCells(cells)};
    row.outRate = 99;
    pool.UpdateStaticGameLevelVo(row);
    const auto& rows = pool.datapool.at(1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].outRate, 99);  // moved to the end
    EXPECT_EQ(rows[1].juqing, "story");
    // No row exists for level 7, so the update adds one instead of replacing.
    row.id = 7;
    pool.UpdateStaticGameLevelVo(row);
    EXPECT_EQ(pool.datapool.at(7).size(), 1u);
}

TEST(CampaignTables, DungeonsBossesAndStories) {
    StaticFuBenPool daily;
    Fill(daily, CrLfTable({"1,1,0|0,0|0,0|0,0|0,0|0,0|0,m,n,d,f,s", "1,2,0|0,7|3,0|0|0,0|0,0|0,8|4,m,n,d,f,s"}));
    EXPECT_TRUE(daily.GetStaticDataVo(1, 1)->enemys.empty());
    const auto& enemys = daily.GetStaticDataVo(1, 2)->enemys;
    ASSERT_EQ(enemys.size(), 2u);
    // A dungeon position is the zero-based enemy column minus 2: 7|3 in column 1 gives -1, and 8|4
    // in column 5 gives 3. Empty cells are left out but still count as columns.
    EXPECT_EQ(enemys[0].pos, -1);
    EXPECT_EQ(enemys[1].pos, 3);
    EXPECT_EQ(enemys[1].enemyHeroId, 8);
    EXPECT_EQ(daily.GetStaticDataVo(2, 0), nullptr);
    StaticSpecialFuBenPool special;
    Fill(special, CrLfTable({"2,1,0|0,0|0,0|0,0|0,0|0,0|0,m,n,d,f,s,1001#1002"}));
    EXPECT_EQ(special.GetStaticDataVo(2, 1)->heroIds, (std::vector<int32_t>{1001, 1002}));

    StaticBossBattlePool boss;
    Fill(boss, CrLfTable({"1,81000042,500000.9,1200.7,-3.9,1,1,1,101#102##101,3#3,a,b,c,i|n|d|1,i|n|d|2,i|n|d|3"}));
    const StaticBossBattleVo& b = *boss.GetStaticDataVo(81000042, 1);
    // Fractions are cut toward zero, so 500000.9 becomes 500000 and -3.9 becomes -3.
    EXPECT_EQ(b.hp, 500000);
    EXPECT_EQ(b.wugong, 1200);
    EXPECT_EQ(b.wufang, -3);
    // Skill ids drop empty items and repeats, while the buff list below keeps its repeated 3.
    EXPECT_EQ(b.skillId, (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(b.invalidBuff, (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(b.skillInfo[2].chufaType, 3);
    EXPECT_EQ(boss.GetStaticDataVo(81000042, 2), nullptr);

    StaticGuanKaPool stories;
    Fill(stories, CrLfTable({"5,1|a#2|b", "5,1|c", "50,", "7,1|d"}));
    EXPECT_EQ(stories.GetStaticDataVo(5)->dialog.size(), 2u);
    // Story 5 has two rows: the plain lookup returns the first, this one the last.
    EXPECT_EQ(stories.GetLastStaticDataVo(5)->dialog[0], "1|c");
    EXPECT_TRUE(stories.GetStaticDataVo(50)->dialog.empty());
    // The range 5 to 7 takes in both rows of 5 and the row of 7, and leaves out 50.
    EXPECT_EQ(stories.GetLastStaticDataVoByLevel(5, 7).size(), 3u);
    StaticOpenSystemPool opening;
    Fill(opening, CrLfTable({"-1,,1|a#2|b", "216,note"}));
    EXPECT_EQ(opening.GetStaticDataVo(-1)->dialog.size(), 2u);
    EXPECT_TRUE(opening.GetStaticDataVo(216)->dialog.empty());
    EXPECT_EQ(opening.GetStaticDataVo(216)->panelDesc, "note");
}

TEST(CampaignTables, UnlocksTipsAndChapterDescriptions) {
    StaticSystemOpenPool unlocks;
    Fill(unlocks, CrLfTable({"216,0,170,a", "359,0,40,b", "186,1,300,c"}));
    // Finds a panel still to be opened: at level 100 the panel for level 40 is already passed, so
    // 216 with level 170 is returned. Past the highest opening level, 300, there is none.
    EXPECT_EQ(unlocks.GetStaticDataVoByLevel(100)->panelId, 216);
    EXPECT_EQ(unlocks.GetStaticDataVoByLevel(171)->panelId, 186);
    EXPECT_EQ(unlocks.GetStaticDataVoByLevel(301), nullptr);
    EXPECT_EQ(unlocks.GetStaticDataVo(359)->openLevel, 40);

    StaticGuideTipPool tips;
    Fill(tips, CrLfTable({"1,d,5,0,r,1,fi,fd,a1,a2", "2,d,10"}));
    EXPECT_EQ(tips.GetStaticDataVo(1)->audio2, "a2");
    // This row stops after three cells, so the remaining fields take defaults, with -1 rather than
    // 0 for flyId.
    const StaticGuideTipVo& shortRow = *tips.GetStaticDataVo(2);
    EXPECT_EQ(shortRow.repeatLevel, 0);
    EXPECT_EQ(shortRow.flyId, -1);
    EXPECT_EQ(shortRow.audio, "");

    StaticMiaoShuPool chapters;
    Fill(chapters, CrLfTable({"1,10,a,1", "11,20,b,2", "21,30,c"}));
    EXPECT_EQ(chapters.GetStaticDataVo(15)->desc, "b");
    EXPECT_EQ(chapters.GetStaticDataVo(31), nullptr);
    EXPECT_EQ(chapters.GetStaticDataVoArrByCharpter(1).size(), 2u);  // a missing chapter cell is chapter 1
    // This is no chapter lookup: level 11 lies in chapter 2, which has a single row, yet two rows
    // come back.
    EXPECT_EQ(chapters.GetStaticDataVoArr(11).size(), 2u);
}
