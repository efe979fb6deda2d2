/*
 * Checks how a chat message turns into a row of labels and emoji: the text is split at brackets,
 * cut into pieces, escaped so that typed markup survives, then measured and laid out. The string
 * helpers are called directly. The scene tests take a sorter either from a strip's tempSorter,
 * which they feed with AddLabels and read back, or from a ChatDesc prefab, where Initialize
 * follows AddLabels before the child objects are inspected.
 */
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/TextMeasurer.h"
#include "platform/widgets/UILabel.h"
#include "social/chat/ChatDescSorter.h"
#include "social/chat/ChatPanel.h"
#include "ui/panels/PanelLoader.h"

namespace {

using ChatDesc = ChatTest;
using Strings = std::vector<std::string>;

// Type 0 stands for typed text, including invites, and type 1 for an equipment link whose text is
// the row id.
ChatVo Vo(const std::string& text, int type = 0) {
    ChatVo vo;
    vo.msg = text;
    vo.msgType = type;
    return vo;
}

// The labels the sorter built, printed, in order.
std::string Printed(const ChatDescSorter& s) {
    std::string out;
    plat::GameObject* inside = s.containerInside->gameObject();
    // Children that are switched off are passed over, so their text cannot slip into the result.
    for (size_t i = 0; i < inside->childCount(); ++i)
        if (auto* l = inside->GetChild(i)->GetComponent<plat::UILabel>(); l && inside->GetChild(i)->activeSelf()) out += l->printedText();
    return out;
}

TEST(ChatDescTokens, BracketsSplitTheTextWhereACodeCouldStand) {
    EXPECT_EQ(ChatDescSorter::Tokens("ab[x]cd"), (Strings{"ab", "[x]", "cd"}));
    EXPECT_EQ(ChatDescSorter::Tokens("[x][y]"), (Strings{"[x]", "[y]"}));
    // A second opening bracket ends the token it appears in and stays part of it, which leaves
    // "b]" as plain text.
    EXPECT_EQ(ChatDescSorter::Tokens("[a[b]"), (Strings{"[a[", "b]"}));
    EXPECT_EQ(ChatDescSorter::Tokens(""), (Strings{""}));
}

TEST(ChatDescPieces, TextIsCutEveryTwentyCharactersButNeverInsideATag) {
    const std::string text(45, 'a');
    // 45 characters give pieces of 20, 20 and 5.
    const Strings cut = ChatDescSorter::Pieces(text, false);
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_EQ(cut[0].size(), 20u);
    EXPECT_EQ(cut[1].size(), 20u);
    EXPECT_EQ(cut[2].size(), 5u);
    EXPECT_EQ(ChatDescSorter::Pieces("", false), Strings{""});
    // The 18 letters and "[u]" make 21 characters, so a cut at 20 would split the tag. The piece
    // runs on to the end of the tag instead.
    const std::string tagged = std::string(18, 'x') + "[u]y[/u]";
    EXPECT_EQ(ChatDescSorter::Pieces(tagged, true), (Strings{std::string(18, 'x') + "[u]", "y[/u]"}));
    // The escape of "[" is the four characters "[[~]", which start here at the 20th character.
    // They stay together, giving a first piece of 23.
    const std::string escaped = std::string(19, 'x') + plat::TextMeasurer::EscapeMarkup("[-]");
    EXPECT_EQ(ChatDescSorter::Pieces(escaped, true)[0], std::string(19, 'x') + "[[~]");
}

TEST(ChatDescEscape, EscapedTextPrintsAsTyped) {
    // "[[~]" is itself the escape sequence, so it shows that text which already looks escaped
    // comes back unchanged too.
    for (const char* typed : {"[-]x", "[u]a[/u]", "[ff0000]red", "[[~]", "a[b"})
        EXPECT_EQ(plat::TextMeasurer::StripMarkup(plat::TextMeasurer::EscapeMarkup(typed)), typed) << typed;
}

TEST_F(ChatDesc, EmojiCodesBecomeSegmentsAndLockedOnesCanBeStripped) {
    ChatPanel* chat = Strip();
    ASSERT_TRUE(chat && chat->tempSorter);
    ChatDescSorter& s = *chat->tempSorter;
    s.AddLabels(Vo("[生气]"));
    EXPECT_EQ(s.result, Strings{"[生气]"});
    s.AddLabels(Vo("hi[生气][nope]"));
    EXPECT_EQ(s.result, (Strings{"hi", "[生气]", "[nope]"}));
    // vos runs parallel to result, with null for text and a row for an emoji. "[nope]" matches no
    // emoji row and so counts as text.
    ASSERT_EQ(s.vos.size(), 3u);
    EXPECT_FALSE(s.vos[0]);
    EXPECT_TRUE(s.vos[1]);
    EXPECT_FALSE(s.vos[2]);
    // Except drops the emoji that are neither free nor among the given ids. The angry one has id 3
    // and is locked, so it stays only when 3 is passed; the smile is free and stays without it.
    EXPECT_EQ(s.Except({}), "hi[nope]");
    s.AddLabels(Vo("[微笑][生气]"));
    EXPECT_EQ(s.Except({}), "[微笑]");
    s.AddLabels(Vo("[生气]"));
    EXPECT_EQ(s.Except({3}), "[生气]");
}

TEST_F(ChatDesc, InvitesAndLinksShowTheirSentence) {
    ChatPanel* chat = Strip();
    ASSERT_TRUE(chat && chat->tempSorter);
    ChatDescSorter& s = *chat->tempSorter;
    s.chatVo = Vo("groupyaoqing#Wolves#17");
    EXPECT_EQ(s.GetString(), "诚邀加入[u]Wolves[/u](点击申请)小队");
    EXPECT_TRUE(s.supportEncoding);
    // One "#" too many makes the invite unreadable, and the result is an empty string rather than
    // the raw code.
    s.chatVo = Vo("groupyaoqing#a#b#17");
    EXPECT_EQ(s.GetString(), "");
    s.chatVo = Vo("[ff0000]typed");
    EXPECT_EQ(s.GetString(), "[ff0000]typed");
    // Only the built sentence may carry markup. Typed text comes back as it is with the flag off,
    // even after an invite had set it.
    EXPECT_FALSE(s.supportEncoding);

    s.chatVo = Vo("30001", 1);
    // The text is looked up as an equipment id, and the row's zhuangdeng of 3 becomes "R.3". An id
    // without a row, or one that is not a number, is shown as typed.
    EXPECT_EQ(s.GetString(), "[龙牙剑 R.3]");
    EXPECT_EQ(s.effectStyle, plat::LabelEffect::Outline);
    for (const char* id : {"999", "12a"}) {
        s.chatVo = Vo(id, 1);
        EXPECT_EQ(s.GetString(), id);
    }
}

TEST_F(ChatDesc, ASquadNamedWithMarkupPrintsAsTyped) {
    plat::GameObject* go = PanelLoader::Instantiate("UI/ChatPanel/ChatDesc", center);
    ASSERT_TRUE(go);
    ChatDescSorter& s = *go->GetComponent<ChatDescSorter>();
    // The squad's name holds tags of its own. They must print, while the "[u]" pair that the
    // sentence puts around the name must not.
    s.AddLabels(Vo("groupyaoqing#[-]x[u]#17"));
    s.Initialize();
    EXPECT_EQ(Printed(s), "诚邀加入[-]x[u](点击申请)小队");
}

TEST_F(ChatDesc, MeasuredHeightPicksTheRowClass) {
    // The pairs 25/26, 49/50 and 86/87 sit on both sides of each step between the classes.
    const std::pair<float, int> cases[] = {{25, 1}, {26, 2}, {49, 2}, {50, 3}, {86, 3}, {87, 4}};
    for (auto [h, cls] : cases) EXPECT_EQ(ChatPanel::BarType(h), cls) << h;
    ChatPanel* chat = Strip();
    ASSERT_TRUE(chat && chat->tempSorter);
    ChatDescSorter& s = *chat->tempSorter;
    s.AddLabels(Vo("short"));
    EXPECT_EQ(ChatPanel::BarType(s.GetSize().y), 1);
    s.AddLabels(Vo("hi[生气]"));
    // The emoji is 40 high and sets the height of the whole row, although "hi" alone would need
    // less.
    EXPECT_EQ(s.GetSize().y, 40);
    s.AddLabels(Vo("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五"));
    EXPECT_EQ(ChatPanel::BarType(s.GetSize().y), 3);
}

TEST_F(ChatDesc, RightAlignedContentEndsAtTheRightEdge) {
    plat::GameObject* go = PanelLoader::Instantiate("UI/ChatPanel/ChatDesc", center);
    ChatDescSorter& s = *go->GetComponent<ChatDescSorter>();
    s.pivot = plat::Pivot::Right;
    s.AddLabels(Vo("abcd"));
    s.Initialize();
    plat::GameObject* inside = s.containerInside->gameObject();
    plat::Widget* last = nullptr;
    for (size_t i = 0; i < inside->childCount(); ++i)
        if (inside->GetChild(i)->activeSelf()) last = inside->GetChild(i)->GetComponent<plat::Widget>();
    ASSERT_TRUE(last);
    // The child's local x is taken as its left edge, so x plus width must land exactly on the
    // container's width.
    EXPECT_FLOAT_EQ(last->gameObject()->localPosition().x + float(last->width()), float(s.containerInside->width()));
}

} // namespace
