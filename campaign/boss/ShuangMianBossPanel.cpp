/*
 * Draws the event boss screen and sends its requests. Start attaches the listeners and asks for
 * data, and Show redraws from the model in DataPool, ignoring the event's own payload. The first
 * Show with a valid day fixes the phase's boss row, portrait and ranking, then raises the flags
 * that Update needs for health polling and the countdown. ClickBtn routes the buttons, and a
 * challenge passes a once-per-phase confirmation before Attack sends it.
 */
#include "campaign/boss/ShuangMianBossPanel.h"

#include "campaign/boss/BossScreen.h"
#include "campaign/boss/ShuangMianBossHuoDongModel.h"
#include "campaign/boss/ShuangMianBossHuoDongPacket.h"
#include "campaign/dungeon/DailyHooks.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/localStorage.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticBossBattlePool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {
void SendEvent(int operate) {
    ShuangMianBossHuoDongPacket pkt(operate);
    ScreenKit::Send(pkt);
}
} // namespace

void ShuangMianBossPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("bossHpBar", bossHpBar);
    v.Field("imgBox", imgBox);
    v.Field("txtChallengeTime", txtChallengeTime);
    v.Field("txtName", txtName);
    v.Field("txtPercent", txtPercent);
    v.Field("attackTime", attackTime);
    v.Field("txtTime", txtTime);
    v.Field("txtRank", txtRank);
    v.Field("txtBattleTime", txtBattleTime);
    v.Field("btnRank", btnRank);
    v.Field("btnBuZhen", btnBuZhen);
    v.Field("btnRule", btnRule);
    v.Field("btnDamage", btnDamage);
    v.Field("btnAttack", btnAttack);
    v.Field("btnInfo", btnInfo);
    v.Field("btnBox", btnBox);
    v.Field("btnYuLan", btnYuLan);
    v.Field("groupHero", groupHero);
    v.Field("eftTrans", eftTrans);
    v.Field("groupAnim", groupAnim);
    v.Field("imgStateMoMian", imgStateMoMian);
    v.Field("imgStateWuMian", imgStateWuMian);
    v.Field("groupYuLan", groupYuLan);
}

ShuangMianBossHuoDongModel* ShuangMianBossPanel::Model() const {
    return DataPool::instance ? DataPool::instance->shuangMianBossHuoDongModel.get() : nullptr;
}

// Days 1 to 3 use one boss row and day 4 onward the other: day 3 gives 81000056, day 4 gives
// 81000055. PhaseRank, PhaseEnd, Show and the face chosen in ClickBtn split at the same day, so
// moving the boundary means changing all of them.
int32_t ShuangMianBossPanel::PhaseRow(int32_t day) { return day < 1 ? 0 : day <= 3 ? 81000056 : 81000055; }

int ShuangMianBossPanel::PhaseRank(int32_t day) { return day < 1 ? 0 : day <= 3 ? 11 : 10; }

// Works in milliseconds: 259200000 is three days and 518400000 is six, both counted from the
// event's start. With startTime 1000000, day 2 gives 260200000 and day 5 gives 519400000.
int64_t ShuangMianBossPanel::PhaseEnd(int32_t day, int64_t startTime) {
    return day < 1 ? 0 : startTime + (day <= 3 ? 259200000LL : 518400000LL);
}

// startTime keeps a confirmation from carrying over to another event, and face keeps the two
// phases apart. Without a GameMain the account and server part is empty, so the key no longer
// tells accounts apart.
std::string ShuangMianBossPanel::TipKey(int64_t startTime, const std::string& face) {
    const GameMain* gm = GameMain::instance;
    return (gm ? gm->loginName + std::to_string(gm->serverVo.serverId) : std::string()) + "shuangmianBossTip" +
           std::to_string(startTime) + face;
}

// Null when either the overlay or its tween is missing, so callers test the result.
plat::Tween* ShuangMianBossPanel::YuLanTween() const {
    plat::GameObject* g = groupYuLan.Get();
    return g ? g->GetComponent<plat::Tween>() : nullptr;
}

void ShuangMianBossPanel::Start() {
    // groupYuLan is bound as well, so a click on the open overlay closes it. References that
    // resolve to nothing are skipped.
    for (const auto& b : {btnYuLan, groupYuLan, btnRank, btnBuZhen, btnDamage, btnRule, btnAttack, btnBox, btnInfo})
        if (plat::GameObject* go = b.Get()) BindClick(go, "ClickBtn", &ShuangMianBossPanel::ClickBtn);
    listeners_.Add(ShuangMianBossHuoDongModel::kBossPd, CallBackFunctionWithObject(this, &ShuangMianBossPanel::Show));
    listeners_.Add(ShuangMianBossHuoDongModel::kMePd, CallBackFunctionWithObject(this, &ShuangMianBossPanel::Show));
    listeners_.Add(Opcodes::RESPONSE_RANK, CallBackFunctionWithObject(this, &ShuangMianBossPanel::ShowRank));
    // Sent after the listeners are in place, so the answer finds them registered.
    SendEvent(ShuangMianBossHuoDongPacket::GET_DATA);
    if (plat::Tween* t = YuLanTween()) t->ResetToBeginning();
}

void ShuangMianBossPanel::OnDestroyed() {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::CloseMainBtns, plat::ObjRef(gameObject()));
    // The callbacks are bound to this panel, so they are removed before the base class finishes
    // its teardown.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

// Reads the stored answer through DailyHooks; an empty ranking slot gives meRank 0 and so the same
// "not ranked" text.
void ShuangMianBossPanel::ShowRank(const EventParam&) {
    const DailyRankAnswer answer = DailyHooks::RankAnswer();
    ScreenKit::Text(txtRank, answer.meRank == 0 ? "未上榜" : std::to_string(answer.meRank));
}

// Runs on both data events. The part under bl happens once per panel, while health, attempts and
// the box are redrawn each time.
void ShuangMianBossPanel::Show(const EventParam&) {
    Dispatch("Show(EventParam)", [&] {
        ShuangMianBossHuoDongModel* m = Model();
        // Without an event day there is no phase: nothing to show until one arrives.
        if (!m || (!bl && m->day < 1)) return;
        if (!bl) {
            bl = true;
            const StaticDataPool* t = StaticDataPool::instance;
            const int32_t rowId = PhaseRow(m->day);
            staticBossBattleVo =
                t && t->staticBossHuoDongPool ? t->staticBossHuoDongPool->GetStaticDataVo(rowId, 1) : nullptr;
            // A missing row is only logged: the portrait is skipped and the name stays blank, but
            // the values taken from the model are still drawn.
            if (!staticBossBattleVo)
                plat::Log::Error("ShuangMianBossPanel: Config/BossHuoDong has no row of template " + std::to_string(rowId) +
                                 " at level 1");
            ScreenKit::Show(imgStateMoMian, m->day <= 3);
            ScreenKit::Show(imgStateWuMian, m->day > 3);
            // The ranking depends on the day, which Start doesn't know yet, so it is requested
            // here; ShowRank fills the label when the answer comes.
            if (!ifSendRankPkt) {
                DailyHooks::SendRank(PhaseRank(m->day), 1);
                ifSendRankPkt = true;
            }
            staticHeroVo = staticBossBattleVo ? BossScreen::Hero(staticBossBattleVo->templateId) : nullptr;
            if (staticBossBattleVo) BossScreen::MakeView(groupHero.Get(), staticBossBattleVo->templateId, 1);
            ScreenKit::Text(txtName, staticHeroVo ? staticHeroVo->heroName : std::string());
            // The reference time for health polling starts with this first draw. Until both flags
            // are set, Update neither polls nor touches the countdown.
            lastUpdate = DataPool::ServerNow();
            ifUpdateHp = ifUpdateTime = true;
        }
        if (plat::UISprite* bar = bossHpBar.Get()) bar->SetFillAmount(BossScreen::Fill(m->nowHp, m->initHp));
        ScreenKit::Text(txtPercent, BossScreen::Percent(m->nowHp, m->initHp));
        ScreenKit::Text(txtChallengeTime, std::to_string(m->canAttackTime) + "/3");
        ScreenKit::Text(attackTime, "挑战");
        ScreenKit::Text(txtBattleTime, std::to_string(m->canAttackTime) + "/3");
        BossScreen::ShowBox(*m, imgBox.Get(), eftTrans.Get());
    });
}

void ShuangMianBossPanel::Update() {
    if (ifUpdateHp) UpdateHp();
    if (ifUpdateTime) UpdateTime();
}

// Polls while the panel is open, with lastUpdate as the reference that RefreshDue judges by.
void ShuangMianBossPanel::UpdateHp() {
    if (BossScreen::RefreshDue(lastUpdate)) SendEvent(ShuangMianBossHuoDongPacket::GET_BOSS_DATA);
}

void ShuangMianBossPanel::UpdateTime() {
    const ShuangMianBossHuoDongModel* m = Model();
    if (!m) return;
    const int64_t now = DataPool::ServerNow();
    // At the event's end both flags drop before the panel is closed, so later frames neither poll
    // nor count.
    if (m->endTime - now < 1) {
        ifUpdateTime = ifUpdateHp = false;
        if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::ShuangMianBossPanel);
    }
    const int64_t target = PhaseEnd(m->day, m->startTime);
    // Each time is cut to whole seconds before subtracting, so the label changes with the server's
    // second: a target of 5000 and a now of 1999 give 5 - 1 = 4.
    ScreenKit::Text(txtTime, BossScreen::Countdown(target / 1000 - now / 1000));
}

void ShuangMianBossPanel::ClickBtn(plat::GameObject* obj) {
    // With obj known to be non-null, a button reference that resolves to null can't match in the
    // chain below.
    if (!obj) return;
    ShuangMianBossHuoDongModel* m = Model();
    UIManager* ui = UIManager::instance;
    if (obj == btnYuLan.Get()) {
        ScreenKit::Show(groupYuLan, true);
        if (plat::Tween* t = YuLanTween()) t->PlayForward();
    } else if (obj == groupYuLan.Get()) {
        // Without a tween there is nothing to play backwards, so the overlay is hidden directly.
        if (plat::Tween* t = YuLanTween())
            t->PlayReverse();
        else
            ScreenKit::Show(groupYuLan, false);
    } else if (obj == btnBox.Get()) {
        // The two-faced boss's box shows its rewards as they stand, double rewards or not.
        if (m) BossScreen::ClickBox(*m, staticBossBattleVo, false, [this] { OnTimeLineFunc(); });
    } else if (obj == btnDamage.Get()) {
        if (m) BossScreen::OpenDamage(*m, "ShuangMianBossPanel");
    } else if (obj == btnRule.Get()) {
        ScreenKit::Open(PANEL_ID::ShuangMianBossRulePanel);
    } else if (obj == btnRank.Get()) {
        ScreenKit::Open(PANEL_ID::ShuangMianBossRankingPanel);
    } else if (obj == btnBuZhen.Get()) {
        BossScreen::OpenBuZhen(8);
    } else if (obj == btnInfo.Get()) {
        BossScreen::OpenInfo(staticBossBattleVo, true);
    } else if (obj == btnAttack.Get()) {
        if (!m) return;
        // Defeat is tested before attempts, so a beaten boss gives its own tip even when no
        // attempts are left.
        if (m->nowHp < 1) {
            ScreenKit::Tip("Boss已击败！");
            return;
        }
        if (m->canAttackTime <= 0) {
            ScreenKit::Tip("挑战次数不足");
            return;
        }
        // face is part of the stored key, so the question comes up again when the day goes from 3
        // to 4 and the immunity changes.
        const std::string face = m->day > 3 ? "wumian" : "momian";
        if (!localStorage::getItem(TipKey(m->startTime, face)).empty()) {
            // Already confirmed in this phase: the empty face tells Attack not to write the key
            // again.
            Attack("");
            return;
        }
        const std::string text = face == "momian" ? "当前所挑战的BOSS为法术100%免疫，确定当现有的阵容挑战吗？"
                                                  : "当前所挑战的BOSS为物理100%免疫，确定当现有的阵容挑战吗？";
        // face travels as the dialog's payload and comes back in OnConfirm, so the key is stored
        // for the phase the player was asked about, even if the day has moved on meanwhile.
        if (ui) ui->CreateConfirmPanel(text, RefCallback(this, &ShuangMianBossPanel::OnConfirm), face);
    }
}

void ShuangMianBossPanel::OnConfirm(const EventParam& face) {
    // A payload that isn't a string still starts the battle but stores no key, so the next
    // challenge asks again.
    const auto* f = std::any_cast<std::string>(&face);
    Attack(f ? *f : std::string());
}

void ShuangMianBossPanel::Attack(const std::string& face) {
    SendEvent(ShuangMianBossHuoDongPacket::BATTLE);
    ScreenKit::Sound("18_Challenge");
    const ShuangMianBossHuoDongModel* m = Model();
    // ClickBtn only tests that the stored value is non-empty, so its wording doesn't matter. It is
    // written when the request goes out, without waiting for an answer.
    if (!face.empty() && m) localStorage::setItem(TipKey(m->startTime, face), "ture");
}

// ClickBox receives this as its callback, so the reward request leaves from here, after groupAnim
// is hidden.
void ShuangMianBossPanel::OnTimeLineFunc(const EventParam&) {
    ScreenKit::Show(groupAnim, false);
    SendEvent(ShuangMianBossHuoDongPacket::GET_DAYLYREWARD);
}
