/*
 * Plays chat messages into chat strips and checks what the player would see in the rows, labels,
 * stored settings and sent requests. Receive brings a message in, Frame lets the widgets settle,
 * and TopShown and NewestRow turn a list index into a concrete row. The chosen channel lives in
 * the static ChatPanel::nowChatType and in localStorage, so all strips share it, and a restart is
 * imitated by resetting the static before opening another strip. Squads, the plane war and
 * campaign progress are supplied by assigning hooks, which a test may change halfway through.
 */
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/SpriteAtlas.h"
#include "platform/widgets/TextureSizes.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "social/chat/ChatBar.h"
#include "social/chat/ChatBarView.h"
#include "social/chat/ChatChannelBar.h"
#include "social/chat/ChatChannelChoosePanel.h"
#include "social/chat/ChatDefine.h"
#include "social/chat/ChatHooks.h"
#include "social/chat/ChatModel.h"
#include "social/chat/ChatPanel.h"
#include "startup/config/StaticTitlePool.h"
#include "ui/lists/EndlessScrollView.h"

namespace {

using ChatStrip = ChatTest;

// The message shown by the first row in view.
std::shared_ptr<ChatVo> TopShown(ChatPanel& chat) {
    EndlessScrollView& list = *chat.myScroller;
    EndlessScrollerBar* bar = list.GetBar(list.TopIndex());
    // A missing bar and a bar of another type both end as null, because dynamic_cast passes a null
    // pointer through. Callers assert the result before they compare it, or two nulls would count
    // as the same message.
    auto* row = dynamic_cast<ChatBar*>(bar);
    return row ? row->chatVo : nullptr;
}

bool TipShows(ChatPanel& chat, const std::string& count) {
    // The text is tested together with the active flag, since a hidden label still holds whatever
    // was last written to it.
    return chat.groupTip->activeSelf() && chat.carNum->text() == count;
}

TEST_F(ChatStrip, StartingAsksForTheFriendData) {
    ASSERT_TRUE(Strip());
    const auto sent = Sent(11);
    // Besides proving that starting asks once and not twice, this guards the indexing below. The
    // list is const, and nlohmann's const operator[] needs the key to exist, so both fields must
    // be present; roleId goes out as an empty string.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 12);
    EXPECT_EQ(sent[0]["roleId"], "");
}

TEST_F(ChatStrip, ReadingOlderMessagesKeepsThemInViewAndCountsTheNewOnes) {
    // Fifty messages leave plenty of rows below row 20, so moving there really takes the list away
    // from its end.
    for (int i = 1; i <= 50; ++i) Receive(Msg("Ann", "old " + std::to_string(i)));
    ChatPanel* chat = Strip();
    ASSERT_TRUE(chat);
    EXPECT_TRUE(chat->myScroller->CheckEnd());
    chat->myScroller->MoveToIndex(20);
    Frame();
    // The callback is run by hand after the frame has applied the move. It has to note that the
    // player scrolled up, because the counting below depends on ifScrollUp.
    chat->OnScrollerMoveToEnd();
    ASSERT_TRUE(chat->ifScrollUp);
    const std::shared_ptr<ChatVo> reading = TopShown(*chat);
    ASSERT_TRUE(reading);
    for (int n = 1; n <= 3; ++n) {
        Receive(Msg("Bob", "new " + std::to_string(n)));
        Frame();
        // This compares pointers, so the very same message object must stay on top, not merely one
        // with the same text. Meanwhile the tip counts 1, 2, 3 as Bob's messages arrive below.
        EXPECT_EQ(TopShown(*chat), reading) << n;
        EXPECT_TRUE(TipShows(*chat, std::to_string(n))) << n;
    }
    // The player's own message ends the reading state: the list jumps to its end and the tip with
    // its count of 3 goes away.
    Receive(Msg("Me", "mine"));
    Frame();
    EXPECT_TRUE(chat->myScroller->CheckEnd());
    EXPECT_FALSE(chat->groupTip->activeSelf());

    // Now the callback runs with the list at its end, so the next message from Bob is followed at
    // once and raises no tip.
    chat->OnScrollerMoveToEnd();
    Receive(Msg("Bob", "at the end"));
    Frame();
    EXPECT_TRUE(chat->myScroller->CheckEnd());
    EXPECT_FALSE(chat->groupTip->activeSelf());
}

TEST_F(ChatStrip, EveryStripFollowsAChannelSwitchAndTheChoiceSurvivesARestart) {
    ChatPanel* a = Strip();
    ChatPanel* b = Strip();
    ASSERT_TRUE(a && b);
    Receive(Msg("Ann", "world line"));
    Receive(Msg("Rex", "recruiting", 4));
    // std::any remembers the exact type it was given, so the channel is built as int32_t and the
    // name as std::string. A bare "" would be stored as const char* and an any_cast to std::string
    // would fail.
    EventCenter::instance->CallEvent(GameEventTypeDefine::FRIEND_CHAT, std::vector<std::any>{int32_t(4), std::string()});
    Frame();
    for (ChatPanel* c : {a, b}) {
        EXPECT_EQ(c->txtChannel->text(), "小队招募");
        // Two messages came in, but only Rex's was sent on channel 4, so one row remains in each
        // strip although the event was raised once.
        EXPECT_EQ(c->myScroller->datas.size(), 1u);
    }
    EXPECT_EQ(localStorage::getItem("abc12channelInfo"), "4");

    // Putting the static back to 1 leaves localStorage as the one place from which the next strip
    // can learn about channel 4.
    ChatPanel::nowChatType = 1;
    ChatPanel* later = Strip();
    EXPECT_EQ(ChatPanel::nowChatType, 4);
    EXPECT_EQ(later->txtChannel->text(), "小队招募");

    // A stored 12 is not taken over: the static keeps the 1 set just before, and the refused value
    // is written to the log.
    localStorage::setItem("abc12channelInfo", "12");
    ChatPanel::nowChatType = 1;
    Strip();
    EXPECT_EQ(ChatPanel::nowChatType, 1);
    EXPECT_TRUE(log.Contains("stored channel \"12\""));
}

TEST_F(ChatStrip, TheChooserListsPartnersOnceThenTheOpenChannels) {
    // A partner is the other side of a private message, whoever wrote it. The third message, from
    // Me to Bo, belongs to Bo, and Alexander's second one adds nothing, so four messages give two
    // partners.
    Receive(Msg("Alexander", "a", 2, {{"h", "Me"}}));
    Receive(Msg("Bo", "b", 2, {{"h", "Me"}}));
    Receive(Msg("Me", "c", 2, {{"h", "Bo"}}));
    Receive(Msg("Alexander", "d", 2, {{"h", "Me"}}));
    ChatPanel* chat = Strip();
    ASSERT_TRUE(chat);
    // With an empty name the strip picks a partner itself. The label shortens Alexander to
    // "Ale..", while chatRole keeps the full name.
    chat->channelChange(2, "");
    EXPECT_EQ(chat->txtChannel->text(), "Ale..");
    EXPECT_EQ(chat->chatRole, "Alexander");
    chat->chatChannel->Create(2);
    Frame();
    std::vector<FriendChatArgs> rows;
    // any_cast by value throws when a row holds another type, so a wrong kind of entry fails the
    // test here instead of being skipped.
    for (const auto& d : chat->chatChannel->scroller->datas) rows.push_back(std::any_cast<FriendChatArgs>(d->data));
    const std::vector<FriendChatArgs> want{{2, "Alexander"}, {2, "Bo"}, {1, ""}, {4, ""}, {5, ""}};
    EXPECT_EQ(rows, want);

    // Having a squad adds channel 3, which was absent from the rows above. Create(1) also leaves
    // out channel 1 itself and gives channel 2 a single row instead of one per partner.
    ChatHooks::hooks.squad = [] {
        SquadView s;
        s.id = 5;
        s.name = "Wolves";
        return s;
    };
    chat->chatChannel->Create(1);
    Frame();
    EXPECT_EQ(chat->chatChannel->scroller->datas.size(), 4u); // 2, 3, 4, 5
}

TEST_F(ChatStrip, TheSquadChannelsWaitForTheCampaignOrARebirth) {
    ChatPanel* chat = Strip();
    ASSERT_TRUE(chat);
    chat->chatChannel->Create(1);
    Frame();
    ChatChannelBar* recruit = nullptr;
    // Bars that are null or of another type fail the cast and are passed over. If no row carries
    // channel 4, recruit stays null and the assertion after the loop stops the test before the
    // click.
    for (auto& bar : chat->chatChannel->scroller->bars)
        if (auto* row = dynamic_cast<ChatChannelBar*>(bar.Get()); row && row->chatType == 4) recruit = row;
    ASSERT_TRUE(recruit);
    recruit->BtnClick(recruit->gameObject());
    EXPECT_EQ(LastTip(), "6-100解锁小队招募");
    EXPECT_TRUE(chat->chatChannel->open);
    // The same row is clicked again without rebuilding the chooser, so the level has to be read at
    // the moment of the click and not when the row was made. The refused click left the chooser
    // open; this one switches the channel and closes it.
    game().dataPool->hooks.guajiLevel = [] { return 1101; };
    recruit->BtnClick(recruit->gameObject());
    Frame();
    EXPECT_EQ(ChatPanel::nowChatType, 4);
    EXPECT_FALSE(chat->chatChannel->open);
}

TEST_F(ChatStrip, AFoldedHolderUnfoldsWhenThePlayerReachesForTheInput) {
    ChatPanel* chat = Strip();
    ASSERT_TRUE(chat);
    int unfolded = 0;
    chat->onExpand = [&] { ++unfolded; };
    // Of the three actions here two unfold the holder: the channel button and gaining focus.
    // Losing focus adds nothing, hence the count of 2.
    chat->BtnClick(chat->btnChannel.Get());
    EXPECT_TRUE(chat->chatChannel->open);
    chat->txtMsg->onFocus(true);
    chat->txtMsg->onFocus(false);
    EXPECT_EQ(unfolded, 2);
}

TEST_F(ChatStrip, QuittingKeepsThePrivateMessages) {
    ASSERT_TRUE(Strip());
    Receive(Msg("Ann", "psst", 2, {{"h", "Me"}}));
    // Quitting has to come before the read, as the test expects the private messages in storage by
    // then. It searches for the text alone, so the layout of the stored record stays free to
    // change.
    runtime().Quit();
    EXPECT_NE(localStorage::getItem("abc12privateChat0").find("psst"), std::string::npos);
}

// The row that shows the newest message of the shown channel.
ChatBar* NewestRow(ChatPanel& chat) {
    EndlessScrollView& list = *chat.myScroller;
    // The size is converted to int before 1 is taken off, so an empty list asks for row -1 and not
    // for a huge unsigned index. Ask again after each message, because the newest row changes and
    // rows are reused.
    return dynamic_cast<ChatBar*>(list.GetBar(int(list.datas.size()) - 1));
}

TEST_F(ChatStrip, RowsShowWhoSpokeAndHowTheyReincarnated) {
    ChatPanel* chat = Strip();
    ASSERT_TRUE(chat);
    // An emptied "i" is what marks a system message. Such a row offers no menu button and a click
    // on it sends nothing, whereas the same name without the emptied field, further down, is
    // treated as a player.
    Receive(Msg("系统", "maintenance", 1, {{"i", ""}}));
    ChatBar* system = NewestRow(*chat);
    ASSERT_TRUE(system);
    EXPECT_FALSE(system->btnList->activeSelf());
    system->BtnClick(system->gameObject());
    EXPECT_TRUE(Sent(242).empty());

    Receive(Msg("系统", "a player so named", 1));
    EXPECT_TRUE(NewestRow(*chat)->btnList->activeSelf());

    // Every member counts, the last one too.
    ChatHooks::hooks.squad = [] {
        SquadView s;
        s.id = 5, s.members = {"Ann", "Bob"};
        return s;
    };
    Receive(Msg("Bob", "squad mate"));
    EXPECT_TRUE(NewestRow(*chat)->groupHe->objTeamMember->gameObject()->activeSelf());
    // Bob's name still matches a squad member, but with "l" set to 9 the mark stays off, so the
    // name alone does not decide it.
    Receive(Msg("Bob", "from afar", 1, {{"l", 9}}));
    EXPECT_FALSE(NewestRow(*chat)->groupHe->objTeamMember->gameObject()->activeSelf());

    // The player's own name is not enough either: with "l" at 9 the message is drawn on the
    // groupHe side, and without it on the groupMe side.
    Receive(Msg("Me", "from afar", 1, {{"l", 9}}));
    EXPECT_TRUE(NewestRow(*chat)->groupHe->gameObject()->activeSelf());
    Receive(Msg("Me", "at home"));
    EXPECT_TRUE(NewestRow(*chat)->groupMe->gameObject()->activeSelf());

    // The value of "j" decides where the extra child goes: 3 puts one under the title picture and
    // none at the head, while 9 puts one at the head.
    Receive(Msg("Tri", "three", 1, {{"j", 3}}));
    ChatBarView* three = NewestRow(*chat)->groupHe.Get();
    EXPECT_EQ(three->zhuanshengTex->gameObject()->childCount(), 1u);
    EXPECT_EQ(three->tsHeadZhuanSheng->childCount(), 0u);
    Receive(Msg("Nine", "nine", 1, {{"j", 9}}));
    EXPECT_EQ(NewestRow(*chat)->groupHe->tsHeadZhuanSheng->childCount(), 1u);

    Receive(Msg("Uno", "one", 1, {{"j", 1}}));
    ChatBarView* one = NewestRow(*chat)->groupHe.Get();
    EXPECT_EQ(one->zhuanshengTex->texture(), "PicRes/ZhuanSheng/1Z");
    EXPECT_EQ(one->zhuanshengTex->gameObject()->childCount(), 0u);
    // For "j" 1 the child comes late: none right after the message, one once 5.2 seconds have
    // passed. No message arrives in between, so the row pointer still shows Uno.
    AdvanceTime(5.2);
    EXPECT_EQ(one->zhuanshengTex->gameObject()->childCount(), 1u);
}

TEST_F(ChatStrip, BubblesFollowTheirLinks) {
    ChatPanel* chat = Strip();
    ASSERT_TRUE(chat);
    // The value in "e" comes back as msgId when the bubble is clicked, so 77 has to appear in the
    // request.
    Receive(Msg("Ann", "30001", 1, {{"d", 1}, {"e", 77}}));
    ChatBar* link = NewestRow(*chat);
    link->BtnClick(link->gameObject());
    const auto sent = Sent(242);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["msgId"], 77);
    EXPECT_EQ(sent[0]["msgType"], 1);

    // The strip lists only the shown channel, so it must switch to 4 first; otherwise NewestRow
    // would go on returning Ann's link.
    EventCenter::instance->CallEvent(GameEventTypeDefine::FRIEND_CHAT, std::vector<std::any>{int32_t(4), std::string()});
    // The parts between the # signs are the squad's name and its id, so this text must ask for
    // squad 17 named Wolves.
    Receive(Msg("Rex", "groupyaoqing#Wolves#17", 4));
    ChatBar* invite = NewestRow(*chat);
    ASSERT_TRUE(invite);
    int32_t asked = 0;
    std::string named;
    ChatHooks::hooks.requestSquadIn = [&](int32_t id, const std::string& name) { asked = id, named = name; };
    invite->BtnClick(invite->gameObject());
    EXPECT_EQ(asked, 17);
    EXPECT_EQ(named, "Wolves");

    // Clearing the recorded id lets the last check tell a refused invite from a repeated one.
    // "12a" has to be rejected as a whole, since a lenient parse would stop at the letter and ask
    // for squad 12.
    asked = 0;
    Receive(Msg("Rex", "groupyaoqing#Wolves#12a", 4));
    NewestRow(*chat)->BtnClick(NewestRow(*chat)->gameObject());
    EXPECT_TRUE(log.Contains("an invite that names no squad"));
    EXPECT_EQ(asked, 0);
}

// Pictures take their own sizes before the header lines them up: the title, the badge, the
// bubble and its ornaments, and the camp tag, which a message without one shrank to nothing on
// the same (reused) row.
TEST_F(ChatStrip, PicturesTakeTheirOwnSizeBeforeTheHeaderLinesThemUp) {
    // The size tables are global, so they are cleared by a destructor. A failed ASSERT returns
    // from the test early, and this still runs then, keeping the sizes away from later tests.
    struct Sizes {
        ~Sizes() {
            plat::SpriteAtlas::Clear();
            plat::TextureSizes::Clear();
        }
    } sizes;
    // The picture's name is the title's icon followed by its groupId: "ch_w7" and 1 give "ch_w71".
    // A size defined under another name would not reach imgTitle.
    plat::TextureSizes::Define("PicRes/chengjiu/ch_w71", 90, 30);
    plat::TextureSizes::Define("PicRes/ZhuanSheng/3Z", 50, 24);
    plat::SpriteAtlas::Define("Common", "qipao7", 120, 60);
    plat::SpriteAtlas::Define("Common", "qipao7_zx", 20, 18);
    plat::SpriteAtlas::Define("Common", "qipao7_yx", 22, 16);
    plat::SpriteAtlas::Define("Common", "qipao7_ys", 24, 14);
    plat::SpriteAtlas::Define("Common", "img_biaoshi_liaotiantq", 52, 26);
    StaticTitleVo& title = tables.staticTitlePool->datapool.emplace_back();
    title.id = 7, title.icon = "ch_w7", title.groupId = 1, title.duihuakuangIcon = "qipao7";
    title.duihuakuangIconZX = "qipao7_zx", title.duihuakuangIconYX = "qipao7_yx", title.duihuakuangIconYS = "qipao7_ys";
    GameMain::instance->serverVo.zhenying = 1;
    bool warOpen = false;
    // The flag is captured by reference, so setting warOpen later changes the hook's answer
    // without assigning it again.
    ChatHooks::hooks.planeWarOpen = [&warOpen](int64_t) { return warOpen; };

    ChatPanel* chat = Strip();
    ASSERT_TRUE(chat);
    // "f" 7 selects the title row with id 7, and "j" 3 selects the picture 3Z whose size is
    // defined above.
    Receive(Msg("Ann", "hi", 1, {{"f", 7}, {"j", 3}}));
    ChatBarView* view = NewestRow(*chat)->groupHe.Get();
    ASSERT_TRUE(view);
    auto size = [](const plat::Widget* w) { return std::pair{w->width(), w->height()}; };
    EXPECT_EQ(size(view->imgTitle.Get()), (std::pair{90, 30}));
    EXPECT_EQ(size(view->zhuanshengTex.Get()), (std::pair{50, 24}));
    EXPECT_EQ(size(view->imgBgIconZX.Get()), (std::pair{20, 18}));
    EXPECT_EQ(size(view->imgBgIconYX.Get()), (std::pair{22, 16}));
    EXPECT_EQ(size(view->imgBgIconYS.Get()), (std::pair{24, 14}));
    // Left edge of a widget in the header (every header widget of the template is centred).
    auto left = [](const plat::Widget* w) { return w->gameObject()->localPosition().x - float(w->width()) / 2; };
    // Positions are centres, so half the width is added or taken off. The title, 90 wide, reaches
    // 45 past its position, and equal edges mean that two widgets touch without a gap.
    auto right = [](const plat::Widget* w) { return w->gameObject()->localPosition().x + float(w->width()) / 2; };
    EXPECT_FLOAT_EQ(left(view->txtName.Get()), right(view->imgTitle.Get())) << "the name follows the title";
    EXPECT_EQ(view->imgZhenYing->width(), 0);

    warOpen = true;
    // The flag has no effect on the row until it is built again. Creating it from the same message
    // reuses the tag that had width 0, which must come back at its own 52 by 26 before the name,
    // tag and war zone are lined up.
    view->Create(view->chatVo);
    ASSERT_TRUE(view->imgZhenYing->gameObject()->activeSelf());
    EXPECT_EQ(size(view->imgZhenYing.Get()), (std::pair{52, 26}));
    EXPECT_FLOAT_EQ(left(view->imgZhenYing.Get()), right(view->txtName.Get()));
    EXPECT_FLOAT_EQ(left(view->widgetZhanQu.Get()), right(view->imgZhenYing.Get())) << "the war zone follows the tag";
}

} // namespace
