/*
 * Shows the world boss from BossModel and sends the player's requests to the server. Start
 * subscribes to the two boss messages and sends the first request; their arrival runs Show, which
 * redraws from the model. The first Show that finds a model also sets the flags that let Update
 * poll for fresh data and count down the wait before a challenge. Clicks either open other panels
 * or send a request, whose effect becomes visible through a later Show.
 */
#include "campaign/boss/BossBattlePanel.h"

#include "campaign/boss/BossModel.h"
#include "campaign/boss/BossScreen.h"
#include "campaign/dungeon/DailyUi.h"
#include "campaign/dungeon/DailyRowUi.h"
#include "core/BossPacket.h"
#include "core/DataPool.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticBossBattlePool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/RankingArgs.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {
// The panel sends operate 1 when it starts, 2 for the periodic refresh, 3 for a challenge and 4
// from OnTimeLineFunc.
void SendBoss(int operate) {
    BossPacket pkt;
    pkt.operate = operate;
    ScreenKit::Send(pkt);
}
} // namespace

void BossBattlePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("bossHpBar", bossHpBar);
    v.Field("imgBox", imgBox);
    v.Field("imgMask", imgMask);
    v.Field("txtChallengeTime", txtChallengeTime);
    v.Field("txtName", txtName);
    v.Field("txtPercent", txtPercent);
    v.Field("attackTime", attackTime);
    v.Field("txtTime", txtTime);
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

// Null while there is no DataPool or the pool holds no boss model, so callers check the result
// before using it.
BossModel* BossBattlePanel::Model() const { return DataPool::instance ? DataPool::instance->bossModel.get() : nullptr; }

void BossBattlePanel::Start() {
    for (const auto& b : {btnRank, btnBuZhen, btnRule, btnDamage, btnAttack, btnInfo, btnBox})
        if (plat::GameObject* go = b.Get()) BindClick(go, "ClickBtn", &BossBattlePanel::ClickBtn);
    // Both subscriptions are in place before the first request goes out, so its answer cannot
    // arrive unheard. Boss data and own data share one handler because Show redraws from the whole
    // model.
    listeners_.Add(BossModel::kBossPd, CallBackFunctionWithObject(this, &BossBattlePanel::Show));
    listeners_.Add(BossModel::kMePd, CallBackFunctionWithObject(this, &BossBattlePanel::Show));
    SendBoss(1);
}

void BossBattlePanel::OnDestroyed() {
    // The callbacks are bound to this panel, so they are removed before the base class tears it
    // down.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void BossBattlePanel::LookUpRow(int level) {
    // Stored even when the lookup below fails. Show compares it with the model's level, so a
    // missing row is logged once per level change and not on every message.
    rowLevel_ = level;
    const StaticDataPool* t = StaticDataPool::instance;
    staticBossBattleVo = t && t->staticBossBattlePool ? t->staticBossBattlePool->GetStaticDataVo(BossModel::kTemplateId, level) : nullptr;
    if (!staticBossBattleVo)
        plat::Log::Error("BossBattlePanel: Config/Boss has no row of template " + std::to_string(BossModel::kTemplateId) +
                         " at level " + std::to_string(level));
    staticHeroVo = staticBossBattleVo ? BossScreen::Hero(staticBossBattleVo->templateId) : nullptr;
}

void BossBattlePanel::Show(const EventParam&) {
    Dispatch("Show(EventParam)", [&] {
        // Undoes the lock that a challenge click puts on the button. It comes before the model
        // check, so the button is freed even when there is nothing to draw.
        ScreenKit::Clickable(btnAttack.Get(), true);
        BossModel* m = Model();
        if (!m) return;
        // The row follows the level, so the bar never divides by another level's HP.
        if (!bl || m->level != rowLevel_) LookUpRow(m->level);
        if (!bl) {
            bl = true;
            lastUpdate = DataPool::ServerNow();
            ifUpdateHp = ifUpdateMask = true;
        }
        const int32_t viewId = staticBossBattleVo ? staticBossBattleVo->templateId : 0;
        // Show runs on every boss message, so the figure is rebuilt only when the template id
        // changes. Without a row the id is 0 and the figure already on screen stays.
        if (viewId && viewId != viewTemplate_) {
            viewTemplate_ = viewId;
            BossScreen::MakeView(groupHero.Get(), viewId, 20);
        }
        const int64_t hp = staticBossBattleVo ? staticBossBattleVo->hp : 0;
        if (staticBossBattleVo && hp <= 0) plat::Log::Error("BossBattlePanel: the boss row has no HP; the bar stays empty");
        if (plat::UISprite* bar = bossHpBar.Get()) bar->SetFillAmount(BossScreen::Fill(m->nowHp, hp));
        ScreenKit::Text(txtPercent, BossScreen::Percent(m->nowHp, hp));
        // Counts down from three by todayAttackTimes, so 1 gives "2/3". The attack button's label
        // below uses canAttackTime instead.
        ScreenKit::Text(txtChallengeTime, std::to_string(3 - m->todayAttackTimes) + "/3");
        ScreenKit::Text(txtName, (staticHeroVo ? staticHeroVo->heroName : std::string()) + "Lv." + std::to_string(m->level));
        ScreenKit::Text(attackTime, "挑战(" + std::to_string(m->canAttackTime) + "/3)");
        BossScreen::ShowBox(*m, imgBox.Get(), eftTrans.Get());
    });
}

void BossBattlePanel::Update() {
    if (ifUpdateHp) UpdateHp();
    if (ifUpdateMask) UpdateMask();
}

void BossBattlePanel::UpdateHp() {
    if (BossScreen::RefreshDue(lastUpdate)) SendBoss(2);
}

void BossBattlePanel::UpdateMask() {
    const BossModel* m = Model();
    if (!m) return;
    // Milliseconds on the server's clock, the same clock ClickBtn compares against.
    const int64_t remaining = m->bossAttackTime - DataPool::ServerNow();
    // Zero still counts as waiting, which matches the >= test in ClickBtn: the button starts to
    // accept challenges just when the mask disappears.
    const bool waiting = remaining >= 0;
    if (plat::UISprite* mask = imgMask.Get()) {
        mask->gameObject()->SetActive(waiting);
        if (waiting) mask->SetFillAmount(BossScreen::Fill(remaining, kMaskMs));
    }
    if (plat::UILabel* l = txtTime.Get()) {
        l->gameObject()->SetActive(waiting);
        if (waiting) {
            // 125000 ms left gives 125 s, shown as 2 minutes and 5 seconds. The fraction of a
            // second is dropped.
            const int64_t s = remaining / 1000;
            l->SetText(AITool::SetNumTo2Lenth(int(s / 60 % 60)) + ":" + AITool::SetNumTo2Lenth(int(s % 60)));
        }
    }
}

void BossBattlePanel::ClickBtn(plat::GameObject* obj) {
    if (!obj) return;
    // One handler serves the seven buttons and tells them apart by object name, so renaming a
    // button object in the template silently disables it.
    const std::string& name = obj->name();
    BossModel* m = Model();
    if (name == "btnRank") {
        ScreenKit::Open(RankingArgs{5});
    } else if (name == "btnDamage") {
        if (m) BossScreen::OpenDamage(*m, "BossBattlePanel");
    } else if (name == "btnInfo") {
        BossScreen::OpenInfo(staticBossBattleVo, false);
    } else if (name == "btnRule") {
        ScreenKit::Open(PANEL_ID::BossBattleInfoPanel);
    } else if (name == "btnBuZhen") {
        BossScreen::OpenBuZhen(1);
    } else if (name == "btnAttack") {
        if (!m) return;
        // The wait is tested before the count, so a player who is both waiting and out of
        // challenges sees the message about the time.
        if (m->bossAttackTime >= DataPool::ServerNow()) {
            ScreenKit::Tip("当前时间不可挑战");
        } else if (m->canAttackTime <= 0) {
            ScreenKit::Tip("挑战次数不足");
        } else {
            ScreenKit::Sound("18_Challenge");
            SendBoss(3);
            // Stays locked until Show runs again, which keeps a second tap from sending another
            // challenge before the server has answered.
            ScreenKit::Clickable(obj, false);
            DailyUi::QuestStart("世界boss", "世界boss", "");
        }
    } else if (name == "btnBox") {
        if (m) BossScreen::ClickBox(*m, staticBossBattleVo, true, [this] { OnTimeLineFunc(); });
    }
}

// Handed to ClickBox as its callback; it hides the animation group and then sends the box request.
void BossBattlePanel::OnTimeLineFunc(const EventParam&) {
    ScreenKit::Show(groupAnim, false);
    SendBoss(4);
}
