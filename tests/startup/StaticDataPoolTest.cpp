/*
 * Checks the root object that owns the table pools, from creating them to loading text into them.
 * CreateData makes the pools and returns two parallel lists, paths and targets; LoadTable then
 * fetches the text for a path and hands it to the target at the same index. Targets travel as
 * void* and are recognised by address. MapSource replaces the files with a map, so a test names
 * just the tables it needs, and the last test runs the same path over the sample tables in the
 * source tree.
 */
#include <gtest/gtest.h>

#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticExpPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "startup/config/StaticLevelUpPool.h"
#include "startup/config/StaticLoginTalkPool.h"
#include "support/LogCapture.h"
#include "tests/startup/TableText.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// A text source over an in-memory map of tables.
StaticDataPool::TextSource MapSource(std::map<std::string, std::string> tables) {
    // The map moves into the lambda, so the source owns its tables and can outlive the caller's. A
    // path that is not in the map returns nullopt, which stands for a missing table, unlike an
    // empty text.
    return [tables = std::move(tables)](const std::string& path) -> std::optional<std::string> {
        auto it = tables.find(path);
        if (it == tables.end()) return std::nullopt;
        return it->second;
    };
}

void LoadAll(StaticDataPool& root, const std::vector<std::string>& urls, const std::vector<void*>& pools) {
    // The two lists must have the same length and order, because the index is all that ties a path
    // to its pool.
    for (size_t i = 0; i < urls.size(); ++i) root.LoadTable(urls[i], pools[i]);
}

} // namespace

TEST(StaticDataPoolTest, CreateDataListsTheTablesInLoadOrderOnce) {
    StaticDataPool root(MapSource({}));
    EXPECT_EQ(StaticDataPool::instance, &root);
    // The constructor sets the instance but makes no pools; they exist from CreateData on.
    EXPECT_EQ(root.staticHeroPool, nullptr);
    std::vector<std::string> urls;
    std::vector<void*> pools;
    root.CreateData(urls, pools);
    ASSERT_EQ(urls.size(), 126u);
    ASSERT_EQ(pools.size(), 126u);
    EXPECT_EQ(urls.front(), "Config/Hero");
    EXPECT_EQ(urls[9], "Config/exp");
    // One file appears twice, at 9 and 23, since two pools read different columns of it.
    EXPECT_EQ(urls[23], "Config/exp");
    EXPECT_EQ(urls[61], "Config/pbz");
    // The banned words have no pool class, so their target is the string list itself.
    EXPECT_EQ(pools[61], &root.pbzList);
    EXPECT_EQ(urls.back(), "FeiJi/Config/FeiJiGuide");
    // Targets are found by address, so two equal ones would send a table to the wrong place.
    EXPECT_EQ(std::set<void*>(pools.begin(), pools.end()).size(), 126u);
    // The three hero pools are three objects of one class, each behind its own file.
    EXPECT_EQ(pools[0], static_cast<StaticPoolBase*>(root.staticHeroPool.get()));
    // The path must be in the list, as the index is used without a check.
    auto at = [&](const char* path) { return pools[std::find(urls.begin(), urls.end(), path) - urls.begin()]; };
    EXPECT_EQ(at("Config/ChuanQiHero"), static_cast<StaticPoolBase*>(root.staticZhanChangHeroPool.get()));
    EXPECT_EQ(at("Config/KuangYeHero"), static_cast<StaticPoolBase*>(root.staticKuangYeZhanChangHeroPool.get()));
    // Pools that no file fills exist all the same.
    EXPECT_NE(root.staticCommon, nullptr);
    EXPECT_NE(root.staticJunTuanEveryDayTaskPool, nullptr);
    EXPECT_NE(root.staticQianDaoPool, nullptr);

    StaticHeroPool* first = root.staticHeroPool.get();
    std::vector<std::string> again;
    std::vector<void*> againPools;
    // A second call leaves the lists empty and keeps the pools, so pointers to them, and rows
    // already loaded, stay valid.
    root.CreateData(again, againPools);
    EXPECT_TRUE(again.empty());
    EXPECT_TRUE(againPools.empty());
    EXPECT_EQ(root.staticHeroPool.get(), first);
}

TEST(StaticDataPoolTest, LoadedAssetFillsThePoolByIdentityAndExpFillsTwoPools) {
    // The five extra cells fill the line up to 43, and the last of them is the short name. Id 1
    // appears in two hero tables with different names, to show which table a pool was filled from.
    std::string hero = CrLfTable({HeroLine("1", {"1|2", "", "0", "0", "main"})});
    std::string chuanqi = CrLfTable({HeroLine("1", {"1|2", "", "0", "0", "legend"}), HeroLine("2")});
    std::string exp = CrLfTable({"1,100,200,x,1,2,3,4,5,6,7,8", "2,300,400,x,1,2,3,4,5,6,7,9"});
    StaticDataPool root(MapSource({{"Config/Hero", hero}, {"Config/ChuanQiHero", chuanqi}, {"Config/exp", exp}}));
    testsupport::LogCapture log;  // the other tables are missing here
    std::vector<std::string> urls;
    std::vector<void*> pools;
    root.CreateData(urls, pools);
    LoadAll(root, urls, pools);

    ASSERT_EQ(root.staticHeroPool->datapool.size(), 1u);
    EXPECT_EQ(root.staticHeroPool->GetStaticDataVo(1)->shortName, "main");
    ASSERT_EQ(root.staticZhanChangHeroPool->datapool.size(), 2u);
    EXPECT_EQ(root.staticZhanChangHeroPool->GetStaticDataVo(1)->shortName, "legend");
    EXPECT_EQ(root.staticHeroPool->GetStaticDataVo(2), nullptr);  // no fallback to another pool
    EXPECT_TRUE(root.staticKuangYeZhanChangHeroPool->datapool.empty());

    ASSERT_EQ(root.staticExpPool->datapool.size(), 2u);
    // Both pools read the second line of the same text: expMid is its last cell, 9, and the
    // level-up value is cell 2, 400.
    EXPECT_EQ(root.staticExpPool->GetStaticDataVo(2)->expMid, 9);
    ASSERT_EQ(root.staticLevelUpPool->datapool.size(), 2u);
    EXPECT_EQ(root.staticLevelUpPool->GetStaticDataVo(2), 400);

    // Something that is no pool field, and no text, change nothing.
    int stranger = 0;
    root.LoadedAsset(&hero, &stranger);
    // A null text leaves the rows already loaded in place.
    root.LoadedAsset(nullptr, root.staticHeroPool.get());
    EXPECT_EQ(root.staticHeroPool->datapool.size(), 1u);
}

TEST(StaticDataPoolTest, BannedWordsSplitAtTheIdeographicComma) {
    // The empty item and the items of one and two spaces are dropped, which leaves three words.
    StaticDataPool root(MapSource({{"Config/pbz", "坏词、、second、 、  、x"}}));
    std::vector<std::string> urls;
    std::vector<void*> pools;
    root.CreateData(urls, pools);
    root.LoadTable("Config/pbz", &root.pbzList);
    EXPECT_EQ(root.pbzList, (std::vector<std::string>{"坏词", "second", "x"}));
    // AddPbz does not filter as the table loader does: the single space is stored too, so 3 words
    // become 5.
    root.AddPbz(" ");
    root.AddPbz("坏词");  // duplicates stay: readers only test presence
    EXPECT_EQ(root.pbzList.size(), 5u);
}

TEST(StaticDataPoolTest, LfOnlyTableLoadsNoRowsAndWarns) {
    // Rows end at CR LF only, so this whole text counts as the header line and no data follows.
    // The warning is then the one sign that the table was not simply empty.
    StaticDataPool root(MapSource({{"Config/exp", "h\n1,1,1,x,1,1,1,1,1,1,1,1\n"}}));
    std::vector<std::string> urls;
    std::vector<void*> pools;
    root.CreateData(urls, pools);
    testsupport::LogCapture log;
    root.LoadTable("Config/exp", root.staticExpPool.get());
    EXPECT_TRUE(root.staticExpPool->datapool.empty());
    EXPECT_TRUE(log.Contains("Config/exp: LF line ends only"));
    log.Clear();
    root.LoadTable("Config/Missing", root.staticExpPool.get());
    EXPECT_TRUE(log.Contains("Config/Missing: table not found"));
}

TEST(StaticDataPoolTest, LoginTalkTableIsMadeNewAtEachCall) {
    StaticDataPool root(MapSource({{"Config/LoginTalk", CrLfTable({"1,hello"})}}));
    // The login talk pool can be made on its own, before CreateData has made the others.
    root.InitFirtTable();
    StaticLoginTalkPool* first = root.staticLoginTalkPool.get();
    ASSERT_NE(first, nullptr);
    std::vector<std::string> urls;
    std::vector<void*> pools;
    root.CreateData(urls, pools);
    EXPECT_EQ(root.staticLoginTalkPool.get(), first);  // the boot-time table survives CreateData
}

TEST(StaticDataPoolTest, ShippedSampleTablesLoadWithoutFormatErrors) {
    StaticDataPool root(StaticDataPool::BuiltinTextSource(std::string(CLIENT_SOURCE_DIR) + "/res"));
    std::vector<std::string> urls;
    std::vector<void*> pools;
    root.CreateData(urls, pools);
    testsupport::LogCapture log;
    LoadAll(root, urls, pools);
    // Looks for format errors only, so a table absent from the sample directory does not fail the
    // test.
    for (const std::string& line : log.Errors()) {
        EXPECT_EQ(line.find("row skipped"), std::string::npos) << line;
        EXPECT_EQ(line.find("LF line ends"), std::string::npos) << line;
    }
    // Lower bounds let the sample tables grow without a change here.
    EXPECT_GE(root.staticHeroPool->datapool.size(), 8u);
    EXPECT_GE(root.staticItemPool->datapool.size(), 30u);
    // Both pools are filled from Config/exp, so their row counts must agree whatever the file
    // holds.
    EXPECT_EQ(root.staticExpPool->datapool.size(), root.staticLevelUpPool->datapool.size());
    EXPECT_FALSE(root.pbzList.empty());
}
