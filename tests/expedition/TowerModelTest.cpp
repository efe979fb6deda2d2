/*
 * Checks that the tower model takes over a complete message, ignores a faulty one as a whole, and
 * that the tower packet carries the operate it was given. The model comes from the pool's factory
 * before a message is received, and the hub's view in HubReads has to follow the same values.
 */
#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "core/DataPool.h"
#include "expedition/tower/WuJingModel.h"
#include "expedition/tower/WuJingPacket.h"
#include "hub/HubReads.h"

namespace {

using nlohmann::json;

class TowerModelTest : public ExpeditionTest {
protected:
    // The model must exist before Receive is called, or the message would have nowhere to go.
    TowerModelTest() { game().dataPool->wuJingModel = game().dataPool->factories.wuJingModel(); }
    WuJingModel& tower() { return *game().dataPool->wuJingModel; }
    // The times and bought times are fixed at 4 and 1, so the copying test can tell them from the
    // other fields.
    static json Msg(int level, int sweeps, int attackTime, int buff) {
        return {{"pd", WuJingModel::kPd},          {"level", level}, {"times", 4},    {"buyTimes", 1}, {"saodangTime", sweeps},
                {"attackTime", attackTime}, {"jianBuff", buff}};
    }
};

TEST_F(TowerModelTest, EveryKeyIsCopiedAndTheHubFollows) {
    Receive(Msg(25, 2, 7, 15));
    EXPECT_EQ(tower().level, 25);
    EXPECT_EQ(tower().times, 4);
    EXPECT_EQ(tower().buyTimes, 1);
    EXPECT_EQ(tower().saodangTime, 2);
    EXPECT_EQ(tower().attackTime, 7);
    EXPECT_EQ(tower().jianBuff, 15);
    const auto& reads = HubReads::Get().wuJin;
    ASSERT_TRUE(reads);
    EXPECT_EQ(reads->level, 25);
    EXPECT_EQ(reads->saodangTime, 2);
}

TEST_F(TowerModelTest, AMessageMissingOrMistypingAKeyChangesNothing) {
    Receive(Msg(25, 2, 7, 15));
    // The faulty messages differ from the stored state in each field, with level 30 and zeros
    // elsewhere. A model that stored fields before finding the fault would give itself away in one
    // of the checks below.
    for (const char* key : {"level", "jianBuff", "attackTime"}) {
        json missing = Msg(30, 0, 0, 0);
        missing.erase(key);
        Receive(missing);
        json mistyped = Msg(30, 0, 0, 0);
        // The text "30" is not accepted as the number 30.
        mistyped[key] = "30";
        Receive(mistyped);
    }
    EXPECT_EQ(tower().level, 25);
    EXPECT_EQ(tower().saodangTime, 2);
    EXPECT_EQ(tower().jianBuff, 15);
    EXPECT_EQ(HubReads::Get().wuJin->level, 25);
}

TEST_F(TowerModelTest, PacketCarriesItsOperate) {
    WuJingPacket p;
    EXPECT_EQ(p.pktId, 244);
    for (int op : {WuJingPacket::Operate_Buy, WuJingPacket::Operate_Attack, WuJingPacket::Operate_SaoDang}) {
        p.operate = op;
        EXPECT_EQ(p.GetData()["operate"], op);
    }
}

} // namespace
