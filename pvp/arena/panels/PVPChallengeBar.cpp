/*
 * Draws one opponent row and turns its button taps into a challenge or an info panel. Create
 * stores the opponent and Show draws it. Challenge raises PVPStart, which started rows listen to
 * in order to switch off their challenge button, and the next Show switches it on again. Challenge
 * also leaves the player's points and a battle label in shared state.
 */
#include "pvp/arena/panels/PVPChallengeBar.h"

#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "hero/view/HeroStarComponent.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "pvp/arena/ArenaUi.h"
#include "pvp/arena/model/JjcModel.h"
#include "pvp/arena/model/JjcPacket.h"
#include "pvp/arena/panels/ArenaTier.h"
#include "pvp/arena/panels/PVPPanel.h"
#include "pvp/arena/panels/PVPPlayerInfoPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void PVPChallengeBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("iconHead", iconHead);
    v.Field("txtLevel", txtLevel);
    v.Field("txtName", txtName);
    v.Field("txtJiFen", txtJiFen);
    v.Field("txtZhanLi", txtZhanLi);
    v.Field("btnChallenge", btnChallenge);
    v.Field("imgWin", imgWin);
    v.Field("imgRank", imgRank);
    v.Field("txtDuanWei", txtDuanWei);
    v.Field("btnInfo", btnInfo);
    v.Field("heroStar", heroStar);
}

void PVPChallengeBar::Start() {
    EndlessScrollerBar::Start();
    // Both buttons share one handler, and BtnClick tells them apart by comparing the tapped
    // object.
    for (const auto& b : {btnChallenge, btnInfo})
        if (plat::GameObject* go = b.Get())
            BindTap(this, go, "BtnClick", &PVPChallengeBar::BtnClick);
    listeners_.Add(GameEventTypeDefine::PVPStart, RefCallback(this, &PVPChallengeBar::OnPVPStart));
    // Drawing here as well as in Create covers an opponent handed over before Start; without one,
    // Show returns at once.
    Show();
}

// Takes the row off the event bus, so that a later PVPStart does not call a destroyed row.
void PVPChallengeBar::OnDestroyed() { listeners_.RemoveAll(); }

void PVPChallengeBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    if (const auto* vo = std::any_cast<std::shared_ptr<JjcRoleVo>>(&data)) jjcVo = *vo;
    Show();
}

void PVPChallengeBar::SetChallengeEnabled(bool on) {
    plat::GameObject* b = btnChallenge.Get();
    // Only the collider is switched: the button stays visible but takes no taps.
    if (auto* box = b ? b->GetComponent<plat::BoxCollider>() : nullptr) box->SetEnabled(on);
}

void PVPChallengeBar::Show() {
    PATCH_HOOK("PVPChallengeBar.Show", this);
    if (!jjcVo) return;
    const JjcRoleVo& vo = *jjcVo;
    // Lifts the lock that an earlier PVPStart may have left on this row.
    SetChallengeEnabled(true);
    ScreenKit::Text(txtJiFen, std::to_string(vo.jjJifen));
    ScreenKit::Text(txtZhanLi, std::to_string(vo.zhanli));
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(vo.level));
    ArenaTier::Draw(ArenaTier::Of(vo.jjJifen), imgRank.Get(), txtDuanWei.Get());
    if (plat::UILabel* name = txtName.Get()) {
        // Role names are typed by players: never colour markup.
        name->SetSupportEncoding(false);
        name->SetText(vo.roleName);
    }
    const JjcModel* m = JjcModel::Current();
    // A beaten opponent shows the win mark in place of the challenge button. Without a model
    // nobody counts as beaten, so the button stays.
    const bool beaten = m && m->Beaten(vo.roleId);
    ScreenKit::Show(imgWin, beaten);
    ScreenKit::Show(btnChallenge, !beaten);
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroVo* hero = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(vo.templateId) : nullptr;
    // An unknown hero template leaves the icon that was there before.
    if (iconHead && hero) iconHead->SetTexture("PicRes/heroIcon/" + hero->icon);
    if (HeroStarComponent* star = heroStar.Get()) star->Create(vo.zhuanshen);
}

void PVPChallengeBar::OnPVPStart(const EventParam&) { SetChallengeEnabled(false); }

void PVPChallengeBar::BtnClick(plat::GameObject* obj) {
    if (obj && obj == btnChallenge.Get()) {
        Challenge();
    } else if (obj && obj == btnInfo.Get()) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::PVPPlayerInfoPanel);
        // The panel gets this row's opponent and world position, and only if it opened and the row
        // has an opponent.
        if (auto* info = go ? go->GetComponent<PVPPlayerInfoPanel>() : nullptr; info && jjcVo)
            info->Create(jjcVo, gameObject()->WorldPosition());
    } else {
        EndlessScrollerBar::BtnClick(obj);
    }
}

void PVPChallengeBar::Challenge() {
    DataPool* pool = DataPool::instance;
    if (!pool || !jjcVo) return;
    // With no attempts left the player gets a tip, and the return comes before the event and the
    // packet, so no row is locked for a battle that was not requested.
    if (pool->roleVo.jjcTime < 1) {
        ScreenKit::Tip("挑战次数不足");
        return;
    }
    ScreenKit::Sound("18_Challenge");
    ArenaUi::Raise(GameEventTypeDefine::PVPStart, plat::ObjRef(gameObject()));
    // The row locks itself directly too, so a second tap is blocked without relying on its own
    // listener.
    SetChallengeEnabled(false);
    JjcPacket pkt(JjcPacket::JJC_BATTLE, jjcVo->roleId);
    ScreenKit::Send(pkt);
    // Both copies take the points as they stand when the request goes out; lastPVPJifen here and
    // lastJiFen below should stay in step.
    pool->lastPVPJifen = pool->roleVo.jjJifen;
    ArenaUi::Raise(GameEventTypeDefine::ClickEquipItem, 29);
    PVPPanel::lastJiFen = pool->roleVo.jjJifen;
    const std::string label = "竞技场";
    if (pool->uiData) pool->uiData->lastBattleLogString = label;
    if (TalkingDataManager::instance) TalkingDataManager::instance->BeginQuest(label);
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance) {
        sdk->lastBattleLog = label;
        // The parameters are cleared so that values from a previous battle are not reported with
        // this one.
        sdk->lastBattleLogParam1.clear();
        sdk->lastBattleLogParam2.clear();
        sdk->lastBattleLogParam3.clear();
        sdk->lastBattleLogParam4.clear();
        sdk->ReportQuest(sdk->lastBattleLog, sdk->lastBattleLogParam1, "", "A", "", "");
    }
}
