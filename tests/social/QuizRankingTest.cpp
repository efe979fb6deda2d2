/*
 * Checks the quiz ranking from request to drawn rows. Opening the panel asks for board 7 through
 * packet 20 and keeps the list hidden; once the rank model is filled, the RESPONSE_RANK event
 * makes the panel show the rows and the player's own bar.
 */
#include <gtest/gtest.h>

#include "QuizFixture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "core/OwnedService.h"
#include "platform/widgets/UILabel.h"
#include "shop/ranking/RankModel.h"
#include "shop/ranking/RankingPanel.h"
#include "social/quiz/DaTiRankingBar.h"
#include "social/quiz/DaTiRankingPanel.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

std::shared_ptr<RankVo> Row(int rank, const std::string& name, int jifen, int totalTime) {
    auto vo = std::make_shared<RankVo>();
    vo->rank = rank, vo->roleName = name, vo->jifen = jifen, vo->totalTime = totalTime;
    return vo;
}

TEST_F(QuizTest, RankingAsksForTheQuizBoardAndDrawsRows) {
    DataPool& pool = *game().dataPool;
    pool.rankModel = MakeOwnedService<RankModel>();
    auto* p = Open<DaTiRankingPanel>(PANEL_ID::DaTiRankingPanel);
    ASSERT_TRUE(p);
    ASSERT_EQ(Sent(20).size(), 1u);
    EXPECT_EQ(Sent(20)[0]["rankId"], 7);
    EXPECT_EQ(RankingPanel::nowRankType, 7);
    EXPECT_FALSE(p->scroller->gameObject()->activeSelf()) << "hidden until the answer";

    pool.rankModel->ranks = {Row(1, "[00ff00]甲", 30, 3600000), Row(2, "乙", 27, 59000)};
    pool.rankModel->meRank = Row(0, "Me", 3, 61000);
    // The rows were put into the model by hand, so they must be there before this event, which
    // carries no data itself.
    EventCenter::instance->CallEvent(Opcodes::RESPONSE_RANK, EventParam());
    Frame();
    EXPECT_TRUE(p->scroller->gameObject()->activeSelf());
    ASSERT_EQ(p->scroller->datas.size(), 2u);
    DaTiRankingBar* first = static_cast<DaTiRankingBar*>(p->scroller->GetBar(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->txtRank->text(), "1");
    EXPECT_EQ(first->txtTime->text(), "1时00分00秒");
    EXPECT_EQ(first->txtName->text(), "[00ff00]甲");
    // With encoding off, a bracketed code in a player's name stays plain text and cannot colour
    // the label.
    EXPECT_FALSE(first->txtName->supportEncoding());
    EXPECT_FALSE(first->imgWeiShangBang->activeSelf());

    // The player's own bar is separate from the list and is filled from meRank. Rank 0 hides the
    // number and shows the mark instead.
    DaTiRankingBar* me = p->rankingMe.Get();
    EXPECT_FALSE(me->txtRank->gameObject()->activeSelf()) << "rank 0: the not-ranked mark";
    EXPECT_TRUE(me->imgWeiShangBang->activeSelf());
    EXPECT_EQ(me->txtJiFen->text(), "3");
    EXPECT_EQ(me->txtTime->text(), "1分01秒");
    // nowRankType is static and outlives the fixture, so the 7 would carry over into later tests.
    RankingPanel::nowRankType = 0;
}

} // namespace
