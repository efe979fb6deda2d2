/*
 * Checks the track list, the login talk lookup and the random name maker. Each pool is filled from
 * a small table and queried through its own method. Flag text is read differently by table: the
 * play list takes "1" and leaves out "TRUE", while the login talk accepts "TRUE" and not "true".
 */
#include <gtest/gtest.h>

#include "startup/config/StaticLoginTalkPool.h"
#include "startup/config/StaticMusicPool.h"
#include "startup/config/StaticRandomNamePool.h"
#include "tests/startup/TableText.h"

#include <set>

TEST(MusicTalkNameTables, PlayListTakesTheFlaggedTracks) {
    StaticMusicPool pool;
    Fill(pool, CrLfTable({"1,a,p1,1", "2,b,p2,0", "3,c,p3,1", "4,d,p4,TRUE"}));
    auto list = pool.GetPlayList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->id, 1);
    EXPECT_EQ(list[1]->id, 3);
    EXPECT_EQ(pool.GetStaticDataVo(2)->path, "p2");
}

TEST(MusicTalkNameTables, LoginTalkByRunningIndex) {
    StaticLoginTalkPool pool;
    Fill(pool, CrLfTable({"1,a,i,#v2,l1#l2,TRUE", "2,b,i,v,l,FALSE", "3,c,i,v,l,true"}));
    // The empty part before "#" is kept, so "v2" stays at position 1, the same position as "l2" in
    // the next cell.
    EXPECT_EQ(pool.datapool[0].audios, (std::vector<std::string>{"", "v2"}));
    EXPECT_TRUE(pool.datapool[0].talkMirror);
    EXPECT_FALSE(pool.datapool[2].talkMirror);  // case-sensitive
    // The index is passed by reference and may be rewritten. With three rows, 3 equals the row
    // count and wraps to 0, giving id 1; 4 and -1 find nothing and stay as they were.
    struct Case {
        int32_t index, id, after;
    } cases[] = {{3, 1, 0}, {2, 3, 2}, {0, 1, 0}, {4, 0, 4}, {-1, 0, -1}};
    for (const Case& c : cases) {
        int32_t index = c.index;
        const StaticLoginTalkVo* row = pool.GetStaticDataVoByIndex(index);
        EXPECT_EQ(row ? row->id : 0, c.id) << c.index;
        EXPECT_EQ(index, c.after) << c.index;
    }
    StaticLoginTalkPool empty;
    int32_t index = 0;
    EXPECT_EQ(empty.GetStaticDataVoByIndex(index), nullptr);
    EXPECT_EQ(index, 0);
}

TEST(MusicTalkNameTables, RandomNamesJoinAnAdjectiveAndAName) {
    StaticRandomNamePool pool;
    Fill(pool, CrLfTable({"A,X", ",YY", "BB,", "lone"}));  // the one-cell line is malformed
    // An empty cell adds nothing to its list, so the two lists can differ in length from the
    // table.
    EXPECT_EQ(pool.xingrongci, (std::vector<std::string>{"A", "BB"}));
    EXPECT_EQ(pool.names, (std::vector<std::string>{"X", "YY"}));
    std::set<std::string> seen;
    for (size_t a = 0; a < 2; ++a)
        for (size_t n = 0; n < 2; ++n) {
            int draw = 0;
            // GetName draws twice, first for the adjective and then for the name; draw restarts at
            // 0 for each combination.
            pool.pick = [&](size_t) { return draw++ == 0 ? a : n; };
            seen.insert(pool.GetName());
        }
    EXPECT_EQ(seen, (std::set<std::string>{"AX", "AYY", "BBX", "BBYY"}));
    // The lambda refers to loop variables that no longer exist, so it must be removed before
    // GetName runs again.
    pool.pick = nullptr;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(seen.count(pool.GetName()), 1u);
    EXPECT_EQ(StaticRandomNamePool().GetName(), "");
}
