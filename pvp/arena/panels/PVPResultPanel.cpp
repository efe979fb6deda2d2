/*
 * Settles an arena battle on screen and leads back to the arena. ShowInfo stores the heroes and
 * the outcome, Draw runs once from Start and reads the points and the reward text from DataPool,
 * and the OK button closes both the result and the battle before raising PVPResultPanelClose.
 */
#include "pvp/arena/panels/PVPResultPanel.h"

#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "pvp/arena/ArenaUi.h"
#include "pvp/arena/model/JjcRewards.h"
#include "pvp/arena/panels/ArenaTier.h"
#include "pvp/arena/panels/PVPPanel.h"
#include "ui/panels/args/BossBattleDamageArgs.h"
#include "ui/widgets/ScreenKit.h"

void PVPResultPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtJiFen", txtJiFen);
    v.Field("txtAdd", txtAdd);
    v.Field("btnOK", btnOK);
    v.Field("txtCoinNum", txtCoinNum);
    v.Field("imgRank", imgRank);
    v.Field("txtDuanWei", txtDuanWei);
    v.Field("groupWin", groupWin);
    v.Field("groupFail", groupFail);
    v.Field("btnInfo", btnInfo);
}

// Nothing is redrawn from here except btnInfo, so a known outcome has to arrive before Start to
// decide between win and defeat.
void PVPResultPanel::ShowInfo(const std::vector<BattleHero>& list, std::optional<bool> won) {
    role = list;
    challengerWon = won;
    ScreenKit::Show(btnInfo, !role.empty());
}

// The difference is taken in 64 bits so that it cannot overflow. Only the plus is added by hand,
// as to_string writes the minus itself; an unchanged 1000 reads "1000(+0)".
std::string PVPResultPanel::JiFenText(int32_t now, int32_t before) {
    const int64_t change = int64_t(now) - before;
    return std::to_string(now) + (change >= 0 ? "(+" : "(") + std::to_string(change) + ")";
}

void PVPResultPanel::Start() {
    for (const auto& b : {btnInfo, btnOK})
        if (plat::GameObject* go = b.Get()) BindClick(go, "BtnClick", &PVPResultPanel::BtnClick);
    Draw();
}

void PVPResultPanel::Draw() {
    Dispatch("Draw", [&] {
        const DataPool* pool = DataPool::instance;
        if (!pool) return;
        const int32_t jifen = pool->roleVo.jjJifen;
        ScreenKit::Text(txtJiFen, JiFenText(jifen, PVPPanel::lastJiFen));
        ScreenKit::Text(txtAdd, "");
        ArenaTier::Draw(ArenaTier::Of(jifen), imgRank.Get(), txtDuanWei.Get());
        // The record says who won; a points rise is the fallback when no record came with it.
        const bool win = challengerWon ? *challengerWon : jifen - pool->lastPVPJifen >= 1;
        if (win) ScreenKit::Sound("33_VictoryAndSettlement");
        ScreenKit::Show(groupWin, win);
        ScreenKit::Show(groupFail, !win);
        dropReward = pool->tipData.param2;
        for (const JjcRewards::Entry& e : JjcRewards::Merge(dropReward)) ScreenKit::Text(txtCoinNum, std::to_string(e.count));
    });
}

// With no btnOK set, BtnClick gets null and the panel stays open.
void PVPResultPanel::ClickCloseBg(plat::GameObject*) { BtnClick(btnOK.Get()); }

void PVPResultPanel::BtnClick(plat::GameObject* obj) {
    if (!obj) return;
    const std::string& name = obj->name();
    if (name == "btnGet" || name == "btnOK") {
        // The event comes after both closes; PVPPanel listens for it to compare the tier name with
        // the earlier one.
        ScreenKit::Close(PANEL_ID::PVPResultPanel);
        ScreenKit::Close(PANEL_ID::BattlePanel2);
        ArenaUi::Raise(GameEventTypeDefine::PVPResultPanelClose, {});
    } else if (name == "btnInfo") {
        ScreenKit::Open(BossBattleDamageArgs{role});
    }
}
