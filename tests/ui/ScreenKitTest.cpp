/*
 * Checks two helpers that screens share: a confirm dialog whose answers are tied to the life of
 * its owner, and a test for whether the last result refused a given request. The dialogs are
 * recorded by the UI manager, so the tests answer them by calling the recorded callbacks. The
 * refusal test reads the request id and success type from the shared tip data.
 */
#include <gtest/gtest.h>

#include "core/DataPool.h"
#include "core/ResponseSuccessTypeDefine.h"
#include "support/PanelSceneTest.h"
#include "ui/widgets/ScreenKit.h"

namespace {

class ScreenKitTest : public testsupport::PanelSceneTest<> {};

} // namespace

// The screen that asked may be gone before the player answers: neither answer reaches it then.
TEST_F(ScreenKitTest, ConfirmAnswersRunOnlyWhileTheOwnerLives) {
    plat::GameObject* owner = runtime().Create("Owner", center);
    int ok = 0, cancel = 0;
    ScreenKit::Confirm("卸下?", owner, [&] { ++ok; }, [&] { ++cancel; });
    ScreenKit::Confirm("再问", owner, [&] { ++ok; });
    ASSERT_EQ(ui->confirms.size(), 2u);
    EXPECT_EQ(ui->confirms[0].text, "卸下?");
    // Each dialog keeps its own callbacks, so cancelling the first and accepting the second adds
    // one to each counter.
    ui->confirms[0].cancel({});
    ui->confirms[1].ok({});
    ui->confirms[1].cancel({}); // no cancel given: the dialog only closes
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);

    ScreenKit::Confirm("又问", owner, [&] { ++ok; }, [&] { ++cancel; });
    runtime().Destroy(owner);
    // The frame completes the destruction of the owner. The recorded callbacks can still be called
    // after it, but they must leave both counters at 1.
    Step();
    ui->confirms.back().ok({});
    ui->confirms.back().cancel({});
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
}

TEST_F(ScreenKitTest, RefusedIsAResultForThatRequestWithoutAReward) {
    // A result counts as refused when its request id equals the one asked about, that id is not 0,
    // and the success type is not GET_REWARD. A plain BUY_SUCCESS for 290 is therefore still a
    // refusal.
    struct Case {
        int requestId, successType, asked;
        bool refused;
    } cases[] = {
        {290, 0, 290, true},
        {290, ResponseSuccessTypeDefine::BUY_SUCCESS, 290, true},
        {290, ResponseSuccessTypeDefine::GET_REWARD, 290, false},
        {5, 0, 290, false},
        {0, 0, 0, false}, // no request asked: an empty result refuses nothing
    };
    DataPool& pool = *game().dataPool;
    for (const Case& c : cases) {
        pool.tipData.requestId = c.requestId;
        pool.tipData.successType = c.successType;
        EXPECT_EQ(ScreenKit::Refused(c.asked), c.refused) << c.requestId << "/" << c.successType << " asked " << c.asked;
    }
}
