#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "shop/payment/ShouChongPanel.h"
#include "startup/config/StaticBoxShowPool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEnemyPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticHeroTuJianPool.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticSpecialFuBenPool.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticGuanKaPool.h"
#include "startup/config/StaticSystemOpenPool.h"
#include "startup/config/StaticTargetRewardPool.h"
#include "startup/config/StaticXinShouJingYanPool.h"
#include "startup/config/TableCodec.h"
#include "ui/rewards/DropItem.h"

namespace {

namespace fs = std::filesystem;

struct Table {
    std::string name;
    std::vector<std::string> lines; // carriage returns removed
};

// The shipped tables as the loader sees their lines.
std::vector<Table> ShippedTables() {
    std::vector<Table> tables;
    const fs::path root = fs::path(CLIENT_SOURCE_DIR) / "res" / "Config";
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".txt") continue;
        Table t{fs::relative(e.path(), root).string(), {}};
        std::ifstream in(e.path(), std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            std::erase(line, '\r');
            t.lines.push_back(line);
        }
        tables.push_back(std::move(t));
    }
    return tables;
}

// Every shipped table loaded into its pool, as the client loads them.
std::unique_ptr<StaticDataPool> ShippedPool() {
    auto root = std::make_unique<StaticDataPool>(StaticDataPool::BuiltinTextSource(std::string(CLIENT_SOURCE_DIR) + "/res"));
    std::vector<std::string> urls;
    std::vector<void*> pools;
    root->CreateData(urls, pools);
    for (size_t i = 0; i < urls.size(); ++i) root->LoadTable(urls[i], pools[i]);
    return root;
}

size_t CellCount(const std::string& line) {
    std::vector<std::string_view> cells;
    TableCodec::Split(line, ',', cells);
    return cells.size();
}

} // namespace

// A row that stops short reads its trailing columns as defaults, or loses the row; either way
// the sample says less than its header. A header ending in "..." declares columns that repeat
// to the end of the row, so its rows have no fixed count.
TEST(ShippedTableRows, EveryRowHasItsHeadersColumnCount) {
    const std::vector<Table> tables = ShippedTables();
    ASSERT_GT(tables.size(), 50u);
    for (const Table& t : tables) {
        if (t.lines.empty() || t.lines[0].ends_with("...")) continue;
        const size_t columns = CellCount(t.lines[0]);
        for (size_t i = 1; i < t.lines.size(); ++i) {
            const std::string& line = t.lines[i];
            if (TableCodec::Utf16Length(line) <= 2) continue; // the loader skips such lines
            EXPECT_EQ(CellCount(line), columns) << t.name << " line " << i + 1 << ": " << line.substr(0, 40);
        }
    }
}

// An unknown level falls back to level 1, so a lock on a level the sample lacks reads
// "通关1-1后解锁" and a stage reward names stage 1-1: every level that a lock, a stage reward or a
// stage story names has its own rows.
TEST(ShippedTableRows, EveryLevelThatTheGatesAndRewardsNameHasItsRows) {
    const auto loaded = ShippedPool();
    const StaticDataPool& root = *loaded;
    ASSERT_TRUE(root.staticGameLevelPool && root.staticSystemOpenPool && root.staticTargetRewardPool && root.staticGuanKaPool);
    const auto& levels = root.staticGameLevelPool->datapool;
    auto expectLevel = [&](const char* table, int32_t level) {
        EXPECT_TRUE(levels.count(level)) << table << " names level " << level << ", which Config/GameLevel lacks";
    };
    ASSERT_FALSE(root.staticSystemOpenPool->datapool.empty());
    for (const auto& row : root.staticSystemOpenPool->datapool)
        if (row.zhuansheng == 0) expectLevel("Config/SystemOpen", row.openLevel);
    for (const auto& row : root.staticTargetRewardPool->datapool) expectLevel("Config/TargetReward", row.level);
    for (const auto& row : root.staticGuanKaPool->datapool) expectLevel("Config/GuoGuanJuQing", row.systemId);
}

// A hero id without its Config/Hero row draws a blank card (the special dungeons' theme heroes
// named 1001 to 1003); an awakening row whose skin, task or skill the tables lack draws the
// awakening screens without the figure, the task or the skill.
TEST(ShippedTableRows, EveryHeroThatTheTablesNameHasItsRows) {
    const auto loaded = ShippedPool();
    const StaticDataPool& root = *loaded;
    ASSERT_TRUE(root.staticHeroPool && root.staticSpecialFuBenPool && root.staticJueXingPool && root.staticPiFuPool &&
                root.staticHeroTuJianPool && root.staticBoxShowPool && root.staticEnemyPool && root.staticSkillPool &&
                root.staticShenQiTaskPool);
    auto expectHero = [&](const char* table, int32_t id) {
        EXPECT_TRUE(root.staticHeroPool->GetStaticDataVo(id)) << table << " names hero " << id << ", which Config/Hero lacks";
    };
    ASSERT_FALSE(root.staticSpecialFuBenPool->datapool.empty());
    for (const auto& row : root.staticSpecialFuBenPool->datapool)
        for (int32_t id : row.heroIds) expectHero("Config/TeShuFuBen", id);
    for (const auto& row : root.staticPiFuPool->datapool) {
        expectHero("Config/HeroPiFu", row.heroId);
        expectHero("Config/HeroPiFu", row.templateId);
    }
    for (const auto& row : root.staticHeroTuJianPool->datapool)
        for (int32_t id : {row.heroId1, row.heroId2, row.heroId3, row.heroId4, row.heroId5, row.heroId6})
            if (id != 0) expectHero("Config/HeroTuJian", id);
    for (const auto& row : root.staticBoxShowPool->datapool) expectHero("Config/Boxshow", row.id);
    for (const auto& row : root.staticEnemyPool->datapool) expectHero("Config/Enemy", row.heroId);
    ASSERT_FALSE(root.staticJueXingPool->datapool.empty());
    for (const auto& row : root.staticJueXingPool->datapool) {
        expectHero("Config/JueXing", row.heroId);
        EXPECT_TRUE(root.staticPiFuPool->GetStaticDataVo(row.skinId, row.heroId))
            << "hero " << row.heroId << " awakens into skin " << row.skinId << ", which Config/HeroPiFu lacks";
        EXPECT_TRUE(root.staticShenQiTaskPool->GetStaticDataVo(row.taskId))
            << "hero " << row.heroId << " awakens through task " << row.taskId << ", which Config/ShenQiTask lacks";
        EXPECT_TRUE(root.staticSkillPool->GetStaticDataVo(row.skillId))
            << "hero " << row.heroId << " awakens with skill " << row.skillId << ", which Config/Skill lacks";
    }
}

// A reward icon takes its name from the tables: an item, a piece of equipment or a hero they
// lack, or a type that has no label (stamina, 2), shows a nameless icon. Every new player meets
// the first-recharge reward and the newbie level rewards.
TEST(ShippedTableRows, TheFirstRechargeAndNewbieRewardsNameWhatTheyGive) {
    const auto loaded = ShippedPool();
    const StaticDataPool& root = *loaded;
    ASSERT_TRUE(root.staticItemPool && root.staticEquipPool && root.staticHeroPool && root.staticXinShouJingYanPool);
    auto named = [&](const std::string& piece) {
        std::vector<std::string_view> f;
        TableCodec::Split(piece, '|', f);
        const int type = f.empty() ? 0 : std::atoi(std::string(f[0]).c_str());
        const int id = f.size() > 1 ? std::atoi(std::string(f[1]).c_str()) : 0;
        switch (type) {
        case 5: {
            const StaticItemVo* row = root.staticItemPool->GetStaticDataVo(id);
            return row && !row->name.empty();
        }
        case 6: {
            const StaticEquipVo* row = root.staticEquipPool->GetStaticDataVo(id);
            return row && !row->name.empty();
        }
        case 8: {
            const StaticHeroVo* row = root.staticHeroPool->GetStaticDataVo(id);
            return row && !row->heroName.empty();
        }
        default: return !DropItem::PublicIconName(type, 0).empty();
        }
    };
    for (const char* piece : ShouChongPanel::kRewards) EXPECT_TRUE(named(piece)) << "first recharge: " << piece;
    ASSERT_FALSE(root.staticXinShouJingYanPool->datapool.empty());
    for (const auto& row : root.staticXinShouJingYanPool->datapool) {
        std::vector<std::string_view> pieces;
        TableCodec::Split(row.reward, '#', pieces);
        for (std::string_view piece : pieces)
            EXPECT_TRUE(named(std::string(piece))) << "newbie level " << row.level << ": " << piece;
    }
}
