/*
 * Runs the synthesis hall's screen. Bus events lead to ShowView, which redraws from the shared
 * model, and to OnResult, which picks out the answers to this hall's own requests. A synthesis
 * goes from BtnClick through Send and SetWaiting to OnResult, then after the result animation to
 * ShowResult, which opens a pop-up and frees the button. The waiting flag spans that whole path,
 * with a watchdog timer in case no answer comes. Both timers are keyed to the panel and owned by
 * its game object, so OnDestroyed can drop them together.
 */
#include "herocraft/synthesis/HeroHeChengPanel.h"

#include "account/sdk/RedovEdaSDKHelper.h"
#include "account/sdk/TalkingDataManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameSettings.h"
#include "core/Opcodes.h"
#include "core/TimeLine.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroVo.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "ui/panels/args/HeroInfoArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/recruit/HeChengFailPanel.h"
#include "herocraft/recruit/HeroFirstGetManager.h"
#include "herocraft/recruit/RecruitUi.h"
#include "herocraft/synthesis/HeroHeChengModel.h"
#include "herocraft/synthesis/HeroHeChengPacket.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/TweenController.h"


namespace {

// Both timers can be pending on one panel at the same time; separate keys let either be removed
// without touching the other.
enum Key : int { kResult = 1, kWatchDog };

// Null while there is no data pool or no model in it, so callers check the result before reading.
const HeroHeChengModel* Model() {
    const DataPool* pool = DataPool::instance;
    return pool ? pool->heroHeChengModel.get() : nullptr;
}

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end and lets one formula give
    // the day of the year. January and February therefore belong to the year before: 1970-01-01
    // becomes year 1969, era 4, day 306 of its year, and the sum 584388 + 135080 - 719468 is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years. Day 0 gives era 4, year of era
// 369, day of year 306 and month index 10, which map back to January 1st; the last line adds one
// to the year for January and February, giving 1970.
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = int64_t(yoe) + era * 400 + (m <= 2);
}

// Rounds toward minus infinity, where plain division rounds toward zero: FloorDiv(-1, 1000) is -1,
// not 0. Times before 1970 thus still fall on the right day. b must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

} // namespace

// Shifts the time to UTC+8, finds the local date, and subtracts the local time from the first
// midnight of the following month. For 0 ms the local time is 28800 s on 1970-01-01; February 1st
// is day 31, so 2678400 - 28800 = 2649600 s remain, shown as "30天16小时". Minutes are cut off, not
// rounded.
std::string HeroHeChengPanel::TimeLeft(int64_t serverTimeMs) {
    const int64_t local = FloorDiv(serverTimeMs, 1000) + 8 * 3600;
    int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(FloorDiv(local, 86400), y, m, d);
    // December rolls over into January of the next year; DaysFromCivil expects a month from 1 to
    // 12.
    if (++m > 12) m = 1, ++y;
    const int64_t left = DaysFromCivil(y, m, 1) * 86400 - local;
    return std::to_string(left / 86400) + "天" + std::to_string(left % 86400 / 3600) + "小时";
}

void HeroHeChengPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnChoose", btnChoose);
    v.Field("btnRule", btnRule);
    v.Field("btnInfo", btnInfo);
    v.Field("btnReset", btnReset);
    v.Field("btnHeCheng", btnHeCheng);
    v.Field("btnTiQu", btnTiQu);
    v.Field("btnTuiJian", btnTuiJian);
    v.Field("tsHero", tsHero);
    v.Field("tsLiHui", tsLiHui);
    v.Field("groupHero", groupHero);
    v.Field("groupLiHui", groupLiHui);
    v.Field("PleaseWait", PleaseWait);
    v.Field("tsResultEffect", tsResultEffect);
    v.Field("heroIcons", heroIcons);
    v.Field("txtName", txtName);
    v.Field("txtName1", txtName1);
    v.Field("txtNowName", txtNowName);
    v.Field("txtGaiLv", txtGaiLv);
    v.Field("txtJiBan", txtJiBan);
    v.Field("txtXueJing", txtXueJing);
    v.Field("txtItemNum", txtItemNum);
    v.Field("txtTime", txtTime);
    v.Field("tcResult", tcResult);
    v.Field("showResultTime", showResultTime);
}

void HeroHeChengPanel::Start() {
    started_ = true;
    const StaticDataPool* t = StaticDataPool::instance;
    // The row is copied, so prices and base chance stay with the panel. Without row 1 the
    // default-constructed values remain in use.
    if (const StaticHeroHeChengVo* row = t && t->staticHeroHeChengPool ? t->staticHeroHeChengPool->GetStaticDataVo(1) : nullptr)
        staticHeroHeChengVo = *row;
    else
        plat::Log::Error("HeroHeChengPanel: Config/HeroHeCheng has no row 1");
    for (const auto* b : {&btnChoose, &btnRule, &btnInfo, &btnReset, &btnHeCheng, &btnTiQu, &btnTuiJian})
        BindClick(b->Get(), "BtnClick", &HeroHeChengPanel::BtnClick);
    // Draws once from what the model already holds, since the listeners added below react only to
    // later events.
    ShowView();
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(GameEventTypeDefine::NormalSelectHero, CallBackFunctionWithObject(this, &HeroHeChengPanel::OnPicked));
        bus->AddListener(Opcodes::RESPONSE_HERO_HECHENG, CallBackFunctionWithObject(this, &HeroHeChengPanel::ShowView));
        bus->AddListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &HeroHeChengPanel::ShowView));
        bus->AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &HeroHeChengPanel::OnResult));
        bus->AddListener(GameEventTypeDefine::PnClose, CallBackFunctionWithObject(this, &HeroHeChengPanel::OnPnClose));
        bus->AddListener(Opcodes::RESPONSE_PACKAGE, CallBackFunctionWithObject(this, &HeroHeChengPanel::ShowItem));
    }
}

// Drops the timers first, then takes off the same event and method pairs that Start added; a
// listener added there needs its counterpart here. A panel destroyed before its Start has none,
// which started_ records.
void HeroHeChengPanel::OnDestroyed() {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    if (started_ && EventCenter::instance) {
        EventCenter* bus = EventCenter::instance;
        bus->RemoveListener(GameEventTypeDefine::NormalSelectHero, CallBackFunctionWithObject(this, &HeroHeChengPanel::OnPicked));
        bus->RemoveListener(Opcodes::RESPONSE_HERO_HECHENG, CallBackFunctionWithObject(this, &HeroHeChengPanel::ShowView));
        bus->RemoveListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &HeroHeChengPanel::ShowView));
        bus->RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &HeroHeChengPanel::OnResult));
        bus->RemoveListener(GameEventTypeDefine::PnClose, CallBackFunctionWithObject(this, &HeroHeChengPanel::OnPnClose));
        bus->RemoveListener(Opcodes::RESPONSE_PACKAGE, CallBackFunctionWithObject(this, &HeroHeChengPanel::ShowItem));
    }
    BasePanel::OnDestroyed();
}

// The shown chance is the server's success value plus the table's base: 5 and 10 read "15%".
// Without a model only the base counts.
void HeroHeChengPanel::ShowGaiLv() {
    const HeroHeChengModel* m = Model();
    ScreenKit::Text(txtGaiLv, std::to_string((m ? m->exp : 0) + staticHeroHeChengVo.sss) + "%");
}

// Redraws everything except the chance, which it writes just on the first draw. Without a model it
// returns early and leaves blInit set, so the first draw that finds one still fills the chance in.
void HeroHeChengPanel::ShowView(const EventParam&) {
    const HeroHeChengModel* m = Model();
    if (!m) return;
    const int32_t featured = m->heroIds.empty() ? 0 : m->heroIds.front();
    const StaticHeroVo* row = RecruitUi::Hero(featured);
    // The figure is rebuilt only when the featured hero changes, so the frequent redraws do not
    // restart its animation. lastHeroId starts at 0, which also stands for an empty list: opening
    // with no featured hero leaves the figure area as it was laid out.
    if (featured != lastHeroId) {
        RecruitUi::DestroyChildren(tsLiHui.Get());
        RecruitUi::DestroyChildren(tsHero.Get());
        if (row) {
            const bool big = row->blLiHui;
            // The two groups exclude each other: a hero with blLiHui set uses the big figure and
            // its group, others the small one. The prefab folder, the parent and the looping
            // animation's name follow the same flag and must stay in step.
            ScreenKit::Show(groupHero, !big);
            ScreenKit::Show(groupLiHui, big);
            plat::GameObject* fig = RecruitUi::Effect(std::string(big ? "SpineHerosBig" : "SpineHeros") + "/Spine GameObject (" + row->icon + ")",
                                                      (big ? tsLiHui : tsHero).Get());
            if (auto* anim = fig ? fig->GetComponentInChildren<plat::SkeletonPlayer>(true) : nullptr)
                anim->SetAnimation(0, big ? "animation" : "Idle", true);
            ScreenKit::Show(PleaseWait, !big);
        } else {
            // Id 0 means no featured hero and is not an error. An unknown id is logged once rather
            // than on each redraw, because lastHeroId takes it over below.
            if (featured != 0) plat::Log::Error("HeroHeChengPanel: no hero " + std::to_string(featured));
            ScreenKit::Show(PleaseWait, true);
        }
    }
    lastHeroId = featured;
    if (m->heroIds.size() > heroIcons.size())
        plat::Log::Error("HeroHeChengPanel: " + std::to_string(m->heroIds.size()) + " featured heroes for " +
                         std::to_string(heroIcons.size()) + " icons");
    auto iconOf = [](HeroIcon* icon, int32_t id) {
        auto simple = std::make_shared<SimpleHeroVo>();
        simple->templateId = id;
        icon->CreateRankIcon(simple);
    };
    // Stops at the shorter of the two lists: surplus heroes get no icon, and surplus icons keep
    // what they showed before.
    for (size_t i = 0; i < heroIcons.size() && i < m->heroIds.size(); ++i)
        if (HeroIcon* icon = heroIcons[i].Get()) iconOf(icon, m->heroIds[i]);
    const std::string name = row ? row->heroName : std::string();
    ScreenKit::Text(txtName, name);
    ScreenKit::Text(txtName1, name);
    // Later changes of the chance wait for ShowResult. OnResult redraws through here before the
    // animation starts, and a new chance at that point would give the outcome away early.
    if (blInit) {
        ShowGaiLv();
        blInit = false;
    }
    // The pool needs no check here: Model() returned non-null, which requires it.
    const RoleVo& role = DataPool::instance->roleVo;
    ScreenKit::Text(txtJiBan, std::to_string(role.jiban) + "/" + std::to_string(staticHeroHeChengVo.jibanPrice));
    ScreenKit::Text(txtXueJing, std::to_string(role.xuejing) + "/" + std::to_string(staticHeroHeChengVo.xuejingPrice));
    if (!m->lishiHeros.empty()) {
        // Runs after the icon loop on purpose of order: with a history, the first icon ends up
        // showing its front hero instead of the featured one.
        const StaticHeroVo* now = RecruitUi::Hero(m->lishiHeros.front());
        ScreenKit::Text(txtNowName, now ? now->heroName : std::string());
        if (!heroIcons.empty())
            if (HeroIcon* icon = heroIcons[0].Get()) iconOf(icon, m->lishiHeros.front());
    } else {
        ScreenKit::Text(txtNowName, "");
    }
    // Computed at each redraw; no timer counts it down in between.
    ScreenKit::Text(txtTime, TimeLeft(DataPool::instance->GetServerTime()));
    ShowItem();
}

// With at least one ticket its count replaces both cost labels; with none the costs come back.
// BtnClick reads the visibility of txtItemNum to decide how a synthesis is paid, so hiding or
// showing that label elsewhere would change the cost check.
void HeroHeChengPanel::ShowItem(const EventParam&) {
    const int32_t tickets = RecruitUi::ItemNum(kTicket);
    ScreenKit::Show(txtItemNum, tickets > 0);
    ScreenKit::Show(txtXueJing, tickets <= 0);
    ScreenKit::Show(txtJiBan, tickets <= 0);
    if (tickets > 0) ScreenKit::Text(txtItemNum, std::to_string(tickets));
}

// Switches the flag, the button's collider and the watchdog together, so they should not be set
// one by one. Any earlier watchdog is removed first, in both directions: turning on twice restarts
// the delay, and turning off leaves no timer behind.
void HeroHeChengPanel::SetWaiting(bool on) {
    waiting = on;
    if (plat::GameObject* b = btnHeCheng.Get())
        if (auto* box = b->GetComponent<plat::BoxCollider>()) box->SetEnabled(!on);
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall::Keyed(this, kWatchDog, {}));
    if (!on) return;
    if (TimeLine* tl = TimeLine::GetInstance()) {
        // The timer holds a Ref, not a bare this, and looks the panel up again when it fires.
        plat::Ref<HeroHeChengPanel> self(this);
        const float seconds = float(GameSettings::Instance().GetInt("recruit.answerSeconds", 10));
        tl->AddTimeEvent(TimeLineCall::Keyed(this, kWatchDog, [self](const EventParam&) {
                             if (HeroHeChengPanel* p = self.Get()) p->WatchDog();
                         }),
                         seconds, {}, plat::ObjRef(gameObject()));
    }
}

// Only frees the button. spendPending stays as it is, and OnResult does not ask for waiting, so a
// late answer is still shown and its costs reported.
void HeroHeChengPanel::WatchDog() {
    if (!waiting) return;
    plat::Log::Error("HeroHeChengPanel: no answer to the synthesis; the button works again");
    SetWaiting(false);
}

void HeroHeChengPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    UIManager* ui = UIManager::instance;
    const HeroHeChengModel* m = Model();
    if (btn == btnRule.Get()) {
        ScreenKit::Open(PANEL_ID::HeChengRulePanel);
    } else if (btn == btnInfo.Get()) {
        const StaticHeroVo* row = m && !m->heroIds.empty() ? RecruitUi::Hero(m->heroIds.front()) : nullptr;
        if (row && ui) ScreenKit::Open(HeroInfoArgs{row, {}});
    } else if (btn == btnTiQu.Get()) {
        ScreenKit::Open(PANEL_ID::HERO_TIQUJIBAN_Panel);
    } else if (btn == btnTuiJian.Get()) {
        ScreenKit::Open(PANEL_ID::ZhenRongTuiJianPanel);
    } else if (btn == btnChoose.Get()) {
        if (UIDataModel* d = DataPool::instance ? DataPool::instance->uiData.get() : nullptr) {
            // param1 becomes the position sent by OnPicked, and the panel id marks the choice as
            // this hall's. Both must be set before the selection panel opens.
            d->nowSelectNormalParam.param1 = 0;
            d->nowSelectNormalHeroPanel = ToInt(PANEL_ID::HeroHeChengPanel);
        }
        ScreenKit::Open(PANEL_ID::HeChengGuanNormalSelectHeroPanel);
    } else if (btn == btnReset.Get()) {
        HeroHeChengPacket pkt;
        pkt.operate = HeroHeChengPacket::CHONGZHI;
        ScreenKit::Send(pkt);
    } else if (btn == btnHeCheng.Get()) {
        // A second guard beside the disabled collider, for clicks that reach this method another
        // way.
        if (waiting) return;
        const RoleVo& role = DataPool::instance->roleVo;
        // A ticket skips both price checks. Otherwise bond value is checked before blood essence,
        // so a role short of both sees only the first tip.
        const bool ticket = txtItemNum && txtItemNum->gameObject()->activeSelf();
        if (!ticket) {
            if (role.jiban < staticHeroHeChengVo.jibanPrice) {
                ScreenKit::Tip("羁绊不足");
                return;
            }
            if (role.xuejing < staticHeroHeChengVo.xuejingPrice) {
                ScreenKit::Tip("血精不足");
                return;
            }
        }
        ScreenKit::Sound("7_HeCheng");
        HeroHeChengPacket pkt;
        pkt.id = 1;
        pkt.operate = HeroHeChengPacket::HECHENG;
        ScreenKit::Send(pkt);
        SetWaiting(true);
        // Reported once the hero is in, and only when bond value and blood essence paid.
        spendPending = !ticket;
    }
}

void HeroHeChengPanel::OnPicked(const EventParam& e) {
    // The pointer form of any_cast gives null for an argument of another type instead of throwing.
    // The selection event is shared, so a pick made for another panel is recognized by
    // nowSelectNormalHeroPanel and left alone.
    HeroVo* const* hero = std::any_cast<HeroVo*>(&e);
    const UIDataModel* d = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
    if (!hero || !*hero || !d || d->nowSelectNormalHeroPanel != ToInt(PANEL_ID::HeroHeChengPanel)) return;
    HeroHeChengPacket pkt;
    pkt.operate = HeroHeChengPacket::CHANGE;
    pkt.pos = d->nowSelectNormalParam.param1;
    pkt.heroTemplateId = (*hero)->templateId;
    ScreenKit::Send(pkt);
    ScreenKit::Close(PANEL_ID::HeChengGuanNormalSelectHeroPanel);
}

// Every success package redraws the view; only one that answers packet 112 goes further. The
// redraw comes first, so even an answer without a hero leaves current numbers on screen.
void HeroHeChengPanel::OnResult(const EventParam& e) {
    ShowView(e);
    const DataPool* pool = DataPool::instance;
    if (!pool || pool->tipData.requestId != HeroHeChengPacket::kPktId) return;
    const StaticHeroVo* row = RecruitUi::FirstHero(pool->tipData.param2);
    if (!row) {
        // A refusal, or a result without a hero: nothing to show or report, the button works again.
        spendPending = false;
        if (waiting) SetWaiting(false);
        return;
    }
    // Kept as a copy because ShowResult needs the hero only after the animation delay.
    heroVo = *row;
    if (spendPending) {
        // Cleared before reporting, so one payment is reported once even if another result
        // follows. Each price goes in as a negative change beside the role's present balance.
        spendPending = false;
        const RoleVo& role = pool->roleVo;
        if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance) {
            sdk->ReportCoinTrade("合成", "18", -int64_t(staticHeroHeChengVo.jibanPrice), role.jiban);
            sdk->ReportCoinTrade("合成", "19", -int64_t(staticHeroHeChengVo.xuejingPrice), role.xuejing);
        }
    }
    const HeroHeChengModel* m = Model();
    if (TalkingDataManager* td = TalkingDataManager::instance)
        td->OnSelfEvent("合成馆", {{"概率", std::to_string((m ? m->exp : 0) + staticHeroHeChengVo.sss) + "%"}, {"英雄", heroVo.heroName}});
    RecruitUi::Effect("Effects/HeroHeCheng/HeroHeCheng_Tex_Xiao", tsResultEffect.Get());
    if (TweenController* t = tcResult.Get()) t->PlayForward();
    TimeLine* tl = TimeLine::GetInstance();
    if (!tl) return;
    plat::Ref<HeroHeChengPanel> self(this);
    // A second result within the delay replaces the pending one, so a single pop-up opens, for the
    // latest hero.
    tl->RemoveTimeEvent(TimeLineCall::Keyed(this, kResult, {}));
    tl->AddTimeEvent(TimeLineCall::Keyed(this, kResult, [self](const EventParam&) {
                         if (HeroHeChengPanel* p = self.Get()) p->ShowResult();
                     }),
                     showResultTime, {}, plat::ObjRef(gameObject()));
}

// Ends the wait after the animation: the new chance appears now, then the pop-up. Color 6 and
// above gets the new-hero pop-up; color 5 and below opens the failure panel, whose callback
// redraws the hall.
void HeroHeChengPanel::ShowResult() {
    ShowGaiLv();
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall::Keyed(this, kResult, {}));
    if (heroVo.color > 5) {
        HeroFirstGetManager::Instance().ShowGetHero(heroVo);
    } else {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::HeChengFailPanel);
        if (auto* fail = go ? go->GetComponent<HeChengFailPanel>() : nullptr) {
            // The failure panel may outlive the hall, so its callback goes through a Ref.
            plat::Ref<HeroHeChengPanel> self(this);
            fail->Create(heroVo, [self](const StaticHeroVo&) {
                if (HeroHeChengPanel* p = self.Get()) p->ShowView();
            });
        }
    }
    SetWaiting(false);
}

void HeroHeChengPanel::OnPnClose(const EventParam& e) {
    // The close event also arrives for other panels; only the new-hero pop-up's closing runs the
    // result tween backwards.
    if (!RecruitUi::Closed<HeroFirstGetPanel>(e)) return;
    if (TweenController* t = tcResult.Get()) t->PlayReverse();
}
