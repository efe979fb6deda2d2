/*
 * Shows the event boss from BossHuoDongModel, together with the player's rank and the time left.
 * Start subscribes to the model's two messages and to the rank answer, then requests both kinds of
 * data. The first Show that finds a model looks up the fixed boss row, builds the figure and
 * starts the work in Update; later ones only refresh HP, challenge counts and the box. Update
 * polls for new HP and closes the panel when the event ends.
 */
#include "campaign/boss/BossHuoDongPanel.h"

#include "campaign/boss/BossHuoDongModel.h"
#include "campaign/boss/BossScreen.h"
#include "campaign/dungeon/DailyUi.h"
#include "campaign/dungeon/DailyHooks.h"
#include "core/BossHuoDongPacket.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticBossBattlePool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {
// The panel sends operate 1 when it starts, 2 for the periodic refresh, 3 for a challenge and 4
// from OnTimeLineFunc.
void SendEvent(int operate) {
    BossHuoDongPacket pkt;
    pkt.operate = operate;
    ScreenKit::Send(pkt);
}
} // namespace

void BossHuoDongPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("bossHpBar", bossHpBar);
    v.Field("imgBox", imgBox);
    v.Field("txtChallengeTime", txtChallengeTime);
    v.Field("txtName", txtName);
    v.Field("txtPercent", txtPercent);
    v.Field("attackTime", attackTime);
    v.Field("txtTime", txtTime);
    v.Field("txtRank", txtRank);
    v.Field("btnRank", btnRank);
    v.Field("btnBuZhen", btnBuZhen);
    v.Field("btnRule", btnRule);
    v.Field("btnDamage", btnDamage);
    v.Field("btnAttack", btnAttack);
    v.Field("btnInfo", btnInfo);
    v.Field("btnBox", btnBox);
    v.Field("groupHero", groupHero);
    v.Field("eftTrans", eftTrans);
    v.Field("groupAnim", groupAnim);
}

BossHuoDongModel* BossHuoDongPanel::Model() const {
    // Null while the pool or its event model does not exist; callers check for that.
    return DataPool::instance ? DataPool::instance->bossHuoDongModel.get() : nullptr;
}

void BossHuoDongPanel::Start() {
    for (const auto& b : {btnRank, btnBuZhen, btnDamage, btnRule, btnAttack, btnBox, btnInfo})
        if (plat::GameObject* go = b.Get()) BindClick(go, "ClickBtn", &BossHuoDongPanel::ClickBtn);
    // The subscriptions come before the two requests below, so neither answer can arrive without a
    // listener.
    listeners_.Add(BossHuoDongModel::kBossPd, CallBackFunctionWithObject(this, &BossHuoDongPanel::Show));
    listeners_.Add(BossHuoDongModel::kMePd, CallBackFunctionWithObject(this, &BossHuoDongPanel::Show));
    listeners_.Add(Opcodes::RESPONSE_RANK, CallBackFunctionWithObject(this, &BossHuoDongPanel::ShowRank));
    SendEvent(1);
    // The rank travels apart from the boss data: its answer arrives as RESPONSE_RANK and reaches
    // ShowRank, not Show.
    DailyHooks::SendRank(6, 1);
}

void BossHuoDongPanel::OnDestroyed() {
    // Sent before the base teardown because the event carries this panel's object. The check
    // covers a shutdown in which the event centre is already gone.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::CloseMainBtns, plat::ObjRef(gameObject()));
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void BossHuoDongPanel::ShowRank(const EventParam&) {
    const DailyRankAnswer answer = DailyHooks::RankAnswer();
    // Rank 0 stands for a player who is not on the list, so it is shown as words and not as a
    // number.
    ScreenKit::Text(txtRank, answer.meRank == 0 ? "未上榜" : std::to_string(answer.meRank));
}

void BossHuoDongPanel::Show(const EventParam&) {
    Dispatch("Show(EventParam)", [&] {
        BossHuoDongModel* m = Model();
        if (!m) return;
        // The event boss has one fixed row at level 1, so the row, name and figure are set up
        // once. The world boss panel has to look its row up again when the level changes.
        if (!bl) {
            bl = true;
            const StaticDataPool* t = StaticDataPool::instance;
            staticBossBattleVo = t && t->staticBossHuoDongPool
                                     ? t->staticBossHuoDongPool->GetStaticDataVo(BossHuoDongModel::kTemplateId, 1)
                                     : nullptr;
            if (!staticBossBattleVo) plat::Log::Error("BossHuoDongPanel: Config/BossHuoDong has no row of template 81000052 at level 1");
            staticHeroVo = staticBossBattleVo ? BossScreen::Hero(staticBossBattleVo->templateId) : nullptr;
            if (!heroView && staticBossBattleVo)
                heroView = plat::Ref<SpineHeroView>(BossScreen::MakeView(groupHero.Get(), staticBossBattleVo->templateId, 1));
            ScreenKit::Text(txtName, staticHeroVo ? staticHeroVo->heroName : std::string());
            lastUpdate = DataPool::ServerNow();
            ifUpdateHp = ifUpdateTime = true;
        }
        // Full HP comes from the server message here, not from the config row, so a missing row
        // costs the name and figure but not the bar.
        if (m->initHp <= 0) plat::Log::Error("BossHuoDongPanel: the event boss has no full HP; the bar stays empty");
        if (plat::UISprite* bar = bossHpBar.Get()) bar->SetFillAmount(BossScreen::Fill(m->nowHp, m->initHp));
        ScreenKit::Text(txtPercent, BossScreen::Percent(m->nowHp, m->initHp));
        ScreenKit::Text(txtChallengeTime, std::to_string(m->canAttackTime) + "/3");
        ScreenKit::Text(attackTime, "挑战(" + std::to_string(m->canAttackTime) + "/3)");
        BossScreen::ShowBox(*m, imgBox.Get(), eftTrans.Get());
    });
}

// Both flags stay false until the first data has arrived, so there is no polling and no countdown
// against an end time that was never received.
void BossHuoDongPanel::Update() {
    if (ifUpdateHp) UpdateHp();
    if (ifUpdateTime) UpdateTime();
}

void BossHuoDongPanel::UpdateHp() {
    if (BossScreen::RefreshDue(lastUpdate)) SendEvent(2);
}

void BossHuoDongPanel::UpdateTime() {
    const BossHuoDongModel* m = Model();
    if (!m) return;
    // Milliseconds until the end on the server's clock; 90500 left is passed on as 90 seconds.
    int64_t left = m->endTime - DataPool::ServerNow();
    if (left < 1) {
        // Clearing both flags stops the polling and keeps the next Update from asking for the
        // panel to be destroyed a second time.
        ifUpdateTime = ifUpdateHp = false;
        // A late frame can make the difference negative, for example -16, and the label should
        // then read zero.
        left = 0;
        if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::BossHuoDongPanel);
    }
    ScreenKit::Text(txtTime, BossScreen::Countdown(left / 1000));
}

void BossHuoDongPanel::ClickBtn(plat::GameObject* obj) {
    if (!obj) return;
    // Buttons are told apart by object name, so these strings have to match the names in the
    // template.
    const std::string& name = obj->name();
    BossHuoDongModel* m = Model();
    if (name == "btnRank") {
        ScreenKit::Open(PANEL_ID::BossRankingPanel);
    } else if (name == "btnRule") {
        ScreenKit::Open(PANEL_ID::BOSSHuoDongInfoPanel);
    } else if (name == "btnInfo") {
        BossScreen::OpenInfo(staticBossBattleVo, true);
    } else if (name == "btnBuZhen") {
        BossScreen::OpenBuZhen(1);
    } else if (name == "btnDamage") {
        if (m) BossScreen::OpenDamage(*m, "BossHuoDongPanel");
    } else if (name == "btnAttack") {
        if (!m) return;
        // Checked before the challenge count, so once the boss is beaten the player is told that
        // even with no challenges left.
        if (m->nowHp < 1) {
            ScreenKit::Tip("Boss已击败！");
        } else if (m->canAttackTime <= 0) {
            ScreenKit::Tip("挑战次数不足");
        } else {
            SendEvent(3);
            ScreenKit::Sound("18_Challenge");
            DailyUi::QuestStart("活动boss", "活动boss", "");
        }
    } else if (name == "btnBox") {
        // The row is passed along as it is, and it is null until the first Show or when the config
        // has none.
        if (m) BossScreen::ClickBox(*m, staticBossBattleVo, true, [this] { OnTimeLineFunc(); });
    }
}

// Callback given to ClickBox: it hides the animation group and then sends the box request.
void BossHuoDongPanel::OnTimeLineFunc(const EventParam&) {
    ScreenKit::Show(groupAnim, false);
    SendEvent(4);
}
