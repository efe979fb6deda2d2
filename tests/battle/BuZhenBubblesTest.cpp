/*
 * Drives a BuZhenBubbles component through its events, its public fields and direct Update calls.
 * An exchange is a list of "slot|text" lines. StartTalks takes the candidates and puts the chosen
 * one in nowTalkArr, and Update then runs its lines until ifUpdate drops and the group hides. A
 * placement event on the main line-up is followed here by a line-up push, while with the
 * expedition panel open the event alone starts the talk.
 */
#include "BuZhenFixture.h"

#include "battle/lineup/BuZhenBubbles.h"
#include "battle/lineup/BuZhenPanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroVo.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/widgets/TweenScale.h"
#include "startup/config/StaticHeroJuQingJiBanPool.h"

namespace {

// A bubble on a bare object, heroes 2 (10001) and 3 (10002) on slots 0 and 1; 10001 has lines
// for 10003: two exchanges.
class BuZhenBubblesTest : public BuZhenTest {
protected:
    BuZhenBubblesTest() {
        tables.staticHeroJuQingJiBanPool = std::make_unique<StaticHeroJuQingJiBanPool>();
        StaticHeroJuQingJiBanVo& row = tables.staticHeroJuQingJiBanPool->datapool.emplace_back();
        row.id = 10001;
        row.jibanIndex = 1;
        // Entries read "template|line#reply|line#reply". The first gives 10001 two exchanges with
        // 10003; the other two cover an entry whose text has no "#" and one with no text at all.
        row.talks = {"10003|一二三四五六七八九十#好|甲#乙", "10004|没有井号", "10005"};
        PushHeroes({Hero(1, 80000001), Hero(2, 10001), Hero(3, 10002), Hero(4, 10003)});
        PushLineUp({2, 3, 0, 0, 0, 0});
        BuZhenPanel::buzhenIndex = 0;
        plat::GameObject* go = runtime().Create("Bubbles");
        plat::GameObject* group = runtime().Create("groupTalk", go);
        plat::GameObject* text = runtime().Create("txtTalk", group);
        // imgBg and tsBg stay unset here, so StartTalks has no growth to wait for and ifUpdate is
        // true as soon as it returns. The scale test fills them in itself.
        bubbles = go->AddComponent<BuZhenBubbles>();
        bubbles->groupTalk = group;
        bubbles->txtTalk = text->AddComponent<plat::UILabel>();
    }
    // The pushed line-up is fixed with hero 4 on slot 2, so the arguments have to describe that
    // placement: slot 2, template 10003.
    void Up(int slot, int tpl) {
        EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenUp, std::vector<int>{slot, tpl, 0});
        PushLineUp({2, 3, 4, 0, 0, 0});
    }
    BuZhenBubbles* bubbles = nullptr;
};

} // namespace

TEST_F(BuZhenBubblesTest, LinesLastThreeFramesAPerCharacterPlusForty) {
    plat::Random::Shared().Seed(1);
    std::vector<BuZhenBubbles::Exchange> one{{"0|一二三四五六七八九十", "2|一二三四五六七八九十"}};
    bubbles->StartTalks(one);
    int frames = 0;
    // The second loop carries on from the frame where nowTalk left 1, so the two counts add up to
    // 297 for the exchange. The limit of 1000 turns a line that never ends into a failed count
    // instead of a hang.
    while (bubbles->nowTalk == 1 && frames < 1000) {
        bubbles->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 147);
    EXPECT_TRUE(bubbles->groupTalk->activeSelf());
    frames = 0;
    while (bubbles->ifUpdate && frames < 1000) {
        bubbles->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 150);
    EXPECT_FALSE(bubbles->groupTalk->activeSelf());
}

TEST_F(BuZhenBubblesTest, PlacementChoosesFromTheConfirmedLineUpAndRepeatsPlayTheNext) {
    Up(2, 10003);
    ASSERT_TRUE(bubbles->ifUpdate);
    ASSERT_EQ(bubbles->talkArr.size(), 1u); // entries without "#" or an exchange are skipped
    // Just the slot prefix is compared, because it is the same for both exchanges that 10001 has
    // with 10003.
    EXPECT_EQ(bubbles->nowTalkArr[0].substr(0, 2), "0|");
    EXPECT_EQ(bubbles->nowTalkArr[1].substr(0, 2), "2|");
    EXPECT_EQ(bubbles->nowTalkHero, 0);
    // The same template again plays the exchange after the remembered one.
    std::vector<BuZhenBubbles::Exchange> two{{"0|甲#", "1|乙"}, {"0|丙", "1|丁"}};
    // With two exchanges the next one is (0 + 1) mod 2 = 1, and in the second call (1 + 1) mod 2 =
    // 0.
    bubbles->talkNext = true;
    bubbles->nowTalkHero = 0;
    bubbles->StartTalks(two);
    EXPECT_EQ(bubbles->nowTalkArr, two[1]);
    bubbles->talkNext = true;
    bubbles->nowTalkHero = 1;
    bubbles->StartTalks(two);
    EXPECT_EQ(bubbles->nowTalkArr, two[0]); // after the last comes the first
}

TEST_F(BuZhenBubblesTest, RemovingASpeakerClosesTheBubble) {
    bubbles->StartTalks({{"0|你好", "2|再见"}});
    // Slot 1 has no line in this exchange, so it must be tried first, while the bubble is still
    // open.
    EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenDown, 1);
    EXPECT_TRUE(bubbles->ifUpdate);
    EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenDown, 2);
    EXPECT_FALSE(bubbles->ifUpdate);
    EXPECT_FALSE(bubbles->groupTalk->activeSelf());
}

TEST_F(BuZhenBubblesTest, TheBubbleGrowsToItsMirroredScaleBeforeTheLineRuns) {
    plat::GameObject* bg = runtime().Create("imgBg", bubbles->groupTalk.Get());
    auto* tw = bg->AddComponent<plat::TweenScale>();
    tw->from = {0, 0, 1};
    tw->duration = 0.2f;
    tw->SetEnabled(false);
    bubbles->imgBg = bg;
    bubbles->tsBg = tw;
    bubbles->StartTalks({{"0|你好", "4|再见"}});
    EXPECT_TRUE(bubbles->groupTalk->activeSelf());
    EXPECT_FALSE(bubbles->ifUpdate);
    EXPECT_TRUE(bubbles->word.empty());
    // Removing a speaker while the bubble grows closes it as well.
    EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenDown, 4);
    EXPECT_FALSE(bubbles->groupTalk->activeSelf());
    bubbles->StartTalks({{"0|你好", "4|再见"}});
    // The wait ends as soon as the growth hands over to the line; 15 frames is the limit for a 0.2
    // s tween.
    for (int i = 0; i < 15 && !bubbles->ifUpdate; ++i) Frame();
    ASSERT_TRUE(bubbles->ifUpdate);
    EXPECT_EQ(bubbles->word, "你好");
    EXPECT_FLOAT_EQ(bg->localScale().x, -1); // the front row speaks from a mirrored bubble
}

TEST_F(BuZhenBubblesTest, TheExpeditionLineUpAnswersAtOnce) {
    files["UI/YuanZhengPanel/YuanZhengBuZhenPanel"] = R"({ "format": 1, "root": { "name": "YuanZhengBuZhenPanel",
        "components": [ { "type": "BasePanel", "panelIdString": "YuanZhengBuZhenPanel", "useTween": false } ] } })";
    ASSERT_NE(ui->Create(PANEL_ID::YuanZhengBuZhenPanel), nullptr);
    // Its own heroes by slot: 10001 (who has lines for 10003) stands in the third place.
    HeroVo a, b;
    a.index = 7;
    a.templateId = 10002;
    b.index = 8;
    b.templateId = 10001;
    auto& slots = game().dataPool->uiData->yuanzhengBuZhenData;
    slots.Set(0, &a);
    slots.Set(1, nullptr);
    slots.Set(2, &b);
    // Slot 0 of the main line-up also holds 10001, so the "2|" expected below shows that the
    // speaker was looked up in the expedition slots.
    EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenUp, std::vector<int>{1, 10003, 0});
    ASSERT_TRUE(bubbles->ifUpdate); // no push awaited
    ASSERT_EQ(bubbles->nowTalkArr.size(), 2u);
    EXPECT_EQ(bubbles->nowTalkArr[0].substr(0, 2), "2|");
    EXPECT_EQ(bubbles->nowTalkArr[1].substr(0, 2), "1|");
    slots = {}; // the records above end with this test
}
