/*
 * Checks how a line-up is named, renamed and put to use, from the name rule through the rename
 * dialog and the editor's save bar to the requests sent. The fixture pushes a starting state, the
 * panel tests then act through select and click methods, and the results are read from the model,
 * the tips and the sent packets. The panels work on the shared model, so the push has to come
 * before a panel is opened.
 */
#include "BuZhenFixture.h"

#include "battle/lineup/BuZhenPanel.h"
#include "battle/lineup/BuZhenRenamePanel.h"
#include "battle/lineup/BuZhenSave.h"
#include "battle/lineup/BuZhenVo.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "platform/widgets/UIInput.h"

namespace {

using nlohmann::json;

class BuZhenSaveTest : public BuZhenTest {
protected:
    // The main line-up has heroes 1, 2 and 3 in slots 0, 1 and 3, and b = 0 puts it in use for
    // system 0. Id 11 is the only saved line-up, which leaves 12 free as one that was never
    // stored.
    BuZhenSaveTest() {
        PushHeroes({Hero(1, 80000001), Hero(2, 10001), Hero(3, 10002)});
        Push({{"pd", Opcodes::RESPONSE_BUZHEN}, {"b", 0}, {"a", "主力"}, {"c", 6}, {"buzhen", {1, 2, 0, 3, 0, 0}},
              {"arys", {{{"id", 11}, {"a", "一队"}, {"poses", {1, 0, 0, 0, 0, 0}}}}}});
        events = EventCenter::instance;
        events->AddListener(Opcodes::RESPONSE_BUZHEN, CallBackFunctionWithObject(this, &BuZhenSaveTest::On1047));
    }
    ~BuZhenSaveTest() override {
        // The callback points at this fixture, so it must leave the event centre before the
        // fixture is gone. It is built from the same object and method as at registration.
        events->RemoveListener(Opcodes::RESPONSE_BUZHEN, CallBackFunctionWithObject(this, &BuZhenSaveTest::On1047));
    }
    // Adds 1 for an event without a payload and 0 for one that carries a value.
    void On1047(const EventParam& p) { bare1047 += !p.has_value(); }
    // Returns null when the editor cannot be made. The visibility check does not end the test, so
    // callers assert the pointer before using it.
    BuZhenSave* Bar(int sys) {
        game().dataPool->roleVo.level = 80; // the bar shows above level 79
        plat::GameObject* go = ui->Create(sys == 0 ? PANEL_ID::BuZhenPanel : PANEL_ID::BuZhenPanel2);
        BuZhenPanel* editor = go ? go->GetComponent<BuZhenPanel>() : nullptr;
        if (!editor) return nullptr;
        editor->Create(sys);
        Frame();
        Frame();
        BuZhenSave* bar = editor->buzhenSave.Get();
        EXPECT_TRUE(bar && bar->gameObject()->activeInHierarchy());
        return bar;
    }
    BuZhenRenamePanel* Rename(int index) {
        plat::GameObject* go = ui->Create(PANEL_ID::BuZhenRenamePanel);
        BuZhenRenamePanel* dlg = go ? go->GetComponent<BuZhenRenamePanel>() : nullptr;
        if (dlg) dlg->Create(index);
        Frame();
        return dlg;
    }
    EventCenter* events = nullptr;
    int bare1047 = 0;
};

} // namespace

// An empty result means the name is accepted. Length is judged before banned words: 好人坏蛋人 contains
// one, yet its five characters give the length message. The limit is not in bytes, since four
// Chinese characters take twelve in UTF-8 and pass.
TEST_F(BuZhenSaveTest, NameRulesInTheirOrder) {
    const std::vector<std::string> banned{"坏", "坏蛋人"};
    const std::pair<const char*, const char*> cases[] = {
        {"", "队伍名称不能为空"},
        {"一二三四", ""},
        {"ab_9", ""},
        {"一二三四五", "队伍名称长度不能超过4"},
        {"好人坏蛋人", "队伍名称长度不能超过4"},
        {"好人坏", "存在不合规字符:坏"},        // one banned character at the end
        {"坏蛋人", "存在不合规字符:坏蛋人"},    // the longest part at a start first
        {"  ", "队伍名称只能输入中文、英文、数字以及下划线"},
        {"a-b", "队伍名称只能输入中文、英文、数字以及下划线"},
        {"😀", "队伍名称只能输入中文、英文、数字以及下划线"}, // two UTF-16 units, outside the set
    };
    for (const auto& [name, want] : cases) EXPECT_EQ(BuZhenRenamePanel::CheckName(name, banned), want) << name;
}

TEST_F(BuZhenSaveTest, AcceptedRenameIsLocalAtOnceThenSent) {
    BuZhenRenamePanel* dlg = Rename(11);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->txtWarn->activeSelf());
    dlg->inputTeamName->SetValue("一二三四五");
    EXPECT_TRUE(dlg->txtWarn->activeSelf());
    dlg->ClickOK();
    EXPECT_EQ(LastTip(), "队伍名称长度不能超过4");
    EXPECT_TRUE(Sent(330).empty());
    dlg->inputTeamName->SetValue("二队");
    EXPECT_FALSE(dlg->txtWarn->activeSelf());
    dlg->ClickOK();
    EXPECT_EQ(Vo().GetSub(11)->buzhenName, "二队");
    // The count covers both clicks, so the refused name raised no such event. No push arrives in
    // between either, so the new name in the model was set by the click itself.
    EXPECT_EQ(bare1047, 1);
    const auto sent = Sent(330);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 2);
    EXPECT_EQ(sent[0]["bzName"], "二队");
    EXPECT_EQ(sent[0]["id"], 11);
    EXPECT_EQ(LastTip(), "修改成功");
    // The dialog is looked up only after a one-second frame, so it need not vanish within the
    // click.
    Frame(1.0);
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::BuZhenRenamePanel), nullptr);
}

TEST_F(BuZhenSaveTest, UsingAnUnstoredLineUpCopiesTheMainOneFirst) {
    BuZhenSave* bar = Bar(0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->txtName->text(), "主力");
    EXPECT_FALSE(bar->btnUse->activeSelf());
    EXPECT_TRUE(bar->btnUsed->activeSelf());
    // Selecting moves the shared edit index and the bar's text. The use button appears because 11
    // is not the line-up in use.
    bar->OnSelect(11);
    EXPECT_EQ(BuZhenPanel::buzhenIndex, 11);
    EXPECT_EQ(bar->txtName->text(), "一队");
    EXPECT_TRUE(bar->btnUse->activeSelf());
    bar->ClickUse(); // stored: no copy
    bar->OnSelect(12);
    EXPECT_EQ(bar->txtName->text(), "未命名");
    bar->ClickUse();
    // Six packets for the whole test mean that using 11 sent none and using 12 sent one per slot.
    // Empty slots are sent too, as hero 0.
    const auto copies = Sent(23);
    ASSERT_EQ(copies.size(), 6u);
    const int main[] = {1, 2, 0, 3, 0, 0};
    for (int a = 0; a < 6; ++a) {
        EXPECT_EQ(copies[a]["operate"], 1);
        EXPECT_EQ(copies[a]["pos"], a);
        EXPECT_EQ(copies[a]["heroIndex"], main[a]);
        EXPECT_EQ(copies[a]["id"], 12);
    }
    const auto use = Sent(330);
    ASSERT_EQ(use.size(), 2u);
    EXPECT_EQ(use[0]["operate"], 1);
    EXPECT_EQ(use[0]["id"], 11);
    EXPECT_EQ(use[1]["id"], 12);
    // The session sent the copies before the use request.
    const auto ids = session().PktIds();
    EXPECT_EQ(ids.back(), 330);
    EXPECT_EQ(ids[ids.size() - 2], 23);
}

// System 6 starts on id 6, so choosing 11 is a real change. The same click that sends operate 1
// for system 0 sends 3 here.
TEST_F(BuZhenSaveTest, TowerUsesOperateThree) {
    BuZhenSave* bar = Bar(6);
    ASSERT_NE(bar, nullptr);
    bar->OnSelect(11);
    bar->ClickUse();
    const auto use = Sent(330);
    ASSERT_EQ(use.size(), 1u);
    EXPECT_EQ(use[0]["operate"], 3);
    EXPECT_EQ(use[0]["id"], 11);
}
