/*
 * Checks how the server list pool turns comma-separated lines into entries and how it finds them
 * again. Rows go in through AddData, or through AddExServer for the built-in legacy ones, and
 * gather in datapool; GetStaticDataListVo then fills serverList with one type's rows, last added
 * first. The legacy rows depend on a setting and a localStorage entry that must agree.
 */
#include <gtest/gtest.h>

#include "account/login/StaticServerListPool.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/localStorage.h"
#include "support/ClientGame.h"

namespace {

TEST(StaticServerListPool, LineFormsCaseTable) {
    struct Case {
        const char* line;
        bool kept;
        int zhenying, zhanqu;
    } cases[] = {
        {"0,1,一区,127.0.0.1,11001,12001", true, 0, 1},
        {"0,1,一区,127.0.0.1,11001,12001,x,y,2", true, 2, 1},
        {"0,1,一区,127.0.0.1,11001,12001,x,y,2,5", true, 2, 5},
        {"0,1,一区,127.0.0.1,11001,12001,x,y,2,", true, 2, 1},
        {"0,1,一区,127.0.0.1,11001,12001\r", true, 0, 1},
        {"ab", false, 0, 0},
        {"0,1,一区,127.0.0.1,11001", false, 0, 0},
        {"0,x,一区,127.0.0.1,11001,12001", false, 0, 0},
    };
    for (const Case& c : cases) {
        StaticServerListPool pool;
        // AddData drops its first line, so a header has to precede the row under test.
        pool.AddData({"platId,serverId,name,ip,port,payport", c.line});
        ASSERT_EQ(pool.datapool.size(), c.kept ? 1u : 0u) << c.line;
        if (!c.kept) continue;
        const StaticServerListVo& vo = pool.datapool[0];
        EXPECT_EQ(vo.serverName, "一区");
        EXPECT_EQ(vo.ip, "127.0.0.1");
        EXPECT_EQ(vo.port, 11001);
        EXPECT_EQ(vo.payport, 12001);
        // The ninth field gives zhenying, 0 when absent, and the tenth gives zhanqu, 1 when absent
        // or empty: a line ending in "2," yields 2 and 1.
        EXPECT_EQ(vo.zhenying, c.zhenying) << c.line;
        EXPECT_EQ(vo.zhanqu, c.zhanqu) << c.line;
    }
    StaticServerListPool headerOnly;
    headerOnly.AddData({"0,1,一区,127.0.0.1,11001,12001"});
    EXPECT_TRUE(headerOnly.datapool.empty()); // the first line is always the header
}

TEST(StaticServerListPool, ListOfOneTypeNewestFirstAndLookups) {
    StaticServerListPool pool;
    pool.AddData({"h", "0,1,a,h,1,2", "4,1,b,h,1,2", "0,2,c,h,1,2", "0,3,d,h,1,2"});
    pool.GetStaticDataListVo(0);
    ASSERT_EQ(pool.serverList.size(), 3u);
    EXPECT_EQ(pool.serverList[0].serverName, "d");
    EXPECT_EQ(pool.serverList[2].serverName, "a");
    ASSERT_NE(pool.GetStaticDataVo(4, 1), nullptr);
    EXPECT_EQ(pool.GetStaticDataVo(4, 1)->serverName, "b");
    EXPECT_EQ(pool.GetStaticDataVo(4, 2), nullptr);
    EXPECT_EQ(pool.GetStaticDataMaxId(0), 3);
    // Type 4 has only id 1, but the 3 found for type 0 is carried over, so the result depends on
    // earlier calls.
    EXPECT_EQ(pool.GetStaticDataMaxId(4), 3); // never falls
}

class LegacyServers : public ::testing::Test, public testsupport::ClientGame {};

TEST_F(LegacyServers, OnlyTheExactTextTrueUnlocksAndLegacyEntriesComeFirst) {
    // The setting holds the name of the localStorage key, and that key's value is what unlocks the
    // rows.
    GameSettings::Instance().Set("legacyServerFlag.first", "\"hiddenWordOne\"");
    GameSettings::Instance().Set("legacyServerHost.6", "\"legacy.example\"");
    game().platId = PlatDefine::Plat_IOS_Offical;
    localStorage::setItem("hiddenWordOne", "True");
    StaticServerListPool refused;
    refused.AddExServer();
    EXPECT_TRUE(refused.datapool.empty());

    localStorage::setItem("hiddenWordOne", "true");
    StaticServerListPool pool;
    pool.AddExServer();
    pool.AddData({"h", "0,6,file,h,1,2"});
    // Four legacy rows plus the one from the file.
    ASSERT_EQ(pool.datapool.size(), 5u);
    // Both sources hold type 0 with id 6. The lookup returns the earlier row, so AddExServer must
    // run before AddData for the legacy one to win.
    EXPECT_EQ(pool.GetStaticDataVo(0, 6)->serverName, "天启位面");
    EXPECT_EQ(pool.GetStaticDataVo(0, 6)->ip, "legacy.example");
    EXPECT_EQ(pool.androidServer.serverId, 12);
    pool.GetStaticDataListVo(0);
    EXPECT_EQ(pool.serverList.front().serverName, "file");
}

} // namespace
