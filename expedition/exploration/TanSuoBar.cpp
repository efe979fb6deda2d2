/*
 * Runs one squad's row through three states: at home, away and ready to collect. The state isn't
 * stored but worked out from the squad's record and the server clock in FrameTime. Create ties the
 * row to a squad, Show redraws it whenever the model's message arrives, and Update keeps the
 * countdown going in between. Before a run the heroes come from TanSuoChoice, which the cells edit
 * too; during a run they come from the record. Taps only send requests, and the row changes state
 * once the answer has updated the model.
 */
#include "expedition/exploration/TanSuoBar.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "expedition/exploration/TanSuoCell.h"
#include "expedition/exploration/TanSuoChoice.h"
#include "expedition/exploration/TanSuoModel.h"
#include "expedition/exploration/TanSuoPacket.h"
#include "hero/model/HeroModel.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "hero/model/HeroVo.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

namespace {

// At home, on a run, and run over but not yet collected.
constexpr int kHome = 0, kAway = 1, kReady = 2;
// The first minute of a run, in which imgHui covers the row with its own countdown.
constexpr int64_t kLockMs = 60000;

const char* Name(int32_t id) {
    switch (id) {
    case 1: return "捡垃圾A小队";
    case 2: return "捡垃圾B小队";
    case 3: return "捡垃圾C小队";
    default: return "";
    }
}

} // namespace

void TanSuoBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("heroIcons", heroIcons);
    v.Field("txtName", txtName);
    v.Field("txtZhanLi", txtZhanLi);
    v.Field("txtExp", txtExp);
    v.Field("txtGold", txtGold);
    v.Field("txtTime", txtTime);
    v.Field("txtHui", txtHui);
    v.Field("txtMask", txtMask);
    v.Field("btnStart", btnStart);
    v.Field("btnGet", btnGet);
    v.Field("btnGetNow", btnGetNow);
    v.Field("btnGetting", btnGetting);
    v.Field("imgHui", imgHui);
    v.Field("imgMask", imgMask);
    v.Field("groupInfo", groupInfo);
    v.Field("imgGaiLv", imgGaiLv);
    v.Field("imgHuoDe", imgHuoDe);
    v.Field("pt", pt);
}

void TanSuoBar::Start() {
    // The four share one handler, which tells them apart by object name. btnGetting isn't bound,
    // as it only shows that a collect request is under way.
    for (auto* b : {&btnStart, &btnGet, &btnGetNow, &imgMask})
        if (plat::GameObject* go = b->Get())
            BindTap(this, go, "BtnClick", &TanSuoBar::BtnClick);
}

void TanSuoBar::Create(int32_t id) {
    // Set before anything else, since Show and the listeners look up their squad by it.
    groupId = id;
    listeners_.Add(TanSuoModel::kPd, RefCallback(this, &TanSuoBar::Show));
    listeners_.Add(GameEventTypeDefine::NormalSelectHero, RefCallback(this, &TanSuoBar::OnPick));
    listeners_.Add(GameEventTypeDefine::UpdateTanSuoPt, RefCallback(this, &TanSuoBar::UpdatePts));
    Show();
}

// Looked up anew on each use, so no pointer to a record is held across model updates. Null without
// a model or a record, which callers must check.
const TanSuoVo* TanSuoBar::Vo() const {
    const TanSuoModel* m = TanSuoModel::Current();
    return m ? m->GetVo(groupId) : nullptr;
}

bool TanSuoBar::CanStart() const {
    const TanSuoVo* vo = Vo();
    return open && vo && !vo->Away();
}

void TanSuoBar::Show(const EventParam&) {
    open = TanSuoChoice::Open(groupId);
    ScreenKit::Show(imgMask, !open);
    ScreenKit::Show(groupInfo, open);
    ScreenKit::Text(txtMask, TanSuoChoice::LockText(groupId));
    ScreenKit::Text(txtName, Name(groupId));
    // Restarts the per-frame redraw that Collect or a finished run had stopped.
    ifFrame = true;
    // Forgets the last drawn frame; otherwise FrameTime could find the same second and state and
    // skip the redraw.
    shown_ = {};
    const TanSuoVo* vo = Vo();
    if (vo && vo->Away()) {
        const HeroModel* heroes = DataPool::instance ? DataPool::instance->heroModel.get() : nullptr;
        for (size_t i = 0; i < heroIcons.size(); ++i) {
            HeroVo* h = nullptr;
            // Slots beyond the squad's size, and heroes the hero model can't find, are drawn as
            // empty.
            if (i < vo->heroIndexs.size() && heroes) h = heroes->GetHero(vo->heroIndexs[i]).get();
            if (TanSuoCell* c = heroIcons[i].Get()) c->Create(groupId, h);
        }
        // The power comes from the record of the run, not from the heroes as they are now.
        ScreenKit::Text(txtZhanLi, std::to_string(vo->zhanli));
    } else {
        ShowChoice();
    }
    FrameTime(DataPool::ServerNow());
}

void TanSuoBar::ShowChoice() {
    // The list holds plain hero pointers, so stale ones must go before the cells receive them.
    TanSuoChoice::Clean();
    static const std::vector<HeroVo*> kNone;
    const std::vector<HeroVo*>* list = TanSuoChoice::List(groupId);
    const std::vector<HeroVo*>& chosen = list ? *list : kNone;
    for (size_t i = 0; i < heroIcons.size(); ++i)
        if (TanSuoCell* c = heroIcons[i].Get()) c->Create(groupId, i < chosen.size() ? chosen[i] : nullptr);
    const int64_t power = TanSuoChoice::Power(chosen);
    ScreenKit::Text(txtZhanLi, std::to_string(power));
    // A preview of what a whole run would bring at the current power.
    const TanSuoYield y = TanSuoModel::FullYield(TanSuoRates::Current(), power);
    SetTexts(y.exp, y.gold);
    UpdatePts();
}

void TanSuoBar::SetTexts(int64_t exp, int64_t gold) {
    ScreenKit::Text(txtExp, std::to_string(exp));
    ScreenKit::Text(txtGold, std::to_string(gold));
}

void TanSuoBar::UpdatePts(const EventParam&) {
    for (const auto& c : heroIcons)
        if (TanSuoCell* cell = c.Get()) cell->UpdatePt();
}

void TanSuoBar::Update() {
    if (ifFrame) FrameTime(DataPool::ServerNow());
}

void TanSuoBar::FrameTime(int64_t now) {
    const TanSuoVo* vo = Vo();
    const int state = !vo || !vo->Away() ? kHome : vo->Over(now) ? kReady : kAway;
    // The locked flag is compared as well because it can flip within a second: a run started at
    // 10500 ms unlocks at 70500 ms, halfway through second 70, and still gets its redraw.
    const Shown frame{now / 1000, state, state == kAway && now - vo->startTime < kLockMs};
    if (frame == shown_) return;
    shown_ = frame;
    ScreenKit::Show(btnStart, state == kHome && open);
    // Undoes the lock that StartOne put on the button.
    if (state == kHome && open) ScreenKit::Clickable(btnStart.Get(), true);
    ScreenKit::Show(btnGet, state == kReady);
    ScreenKit::Show(btnGetNow, state == kAway);
    ScreenKit::Show(txtTime, state != kHome);
    ScreenKit::Show(pt, state != kAway && open);
    ScreenKit::Show(imgGaiLv, state == kHome);
    ScreenKit::Show(imgHuoDe, state != kHome);
    ScreenKit::Show(btnGetting, false);
    ScreenKit::Show(imgHui, frame.locked);
    // At home the power and yield texts belong to ShowChoice, so they are left alone here.
    if (state == kHome) return;
    const TanSuoRates rates = TanSuoRates::Current();
    if (state == kReady) {
        ScreenKit::Text(txtTime, "0:00:00");
        const TanSuoYield y = TanSuoModel::FullYield(rates, vo->zhanli);
        SetTexts(y.exp, y.gold);
        // A finished run no longer changes, so the frames stop until the next Show.
        ifFrame = false;
        return;
    }
    // A run lasts 43200 seconds, or 12 hours. Started at second 1000 and seen at second 4600, it
    // has 39600 left, shown as 11:00:00.
    ScreenKit::Text(txtTime, TimeText(vo->startTime / 1000 + 43200 - frame.second));
    // The 60 is kLockMs in seconds; change both together.
    if (frame.locked) ScreenKit::Text(txtHui, std::to_string(vo->startTime / 1000 + 60 - frame.second));
    const TanSuoYield y = TanSuoModel::Yield(rates, *vo, now);
    SetTexts(y.exp, y.gold);
}

std::string TanSuoBar::TimeText(int64_t seconds) {
    // A time already past reads as zero. 3725 seconds give 1:02:05.
    if (seconds < 0) seconds = 0;
    return std::to_string(seconds / 3600) + ":" + AITool::SetNumTo2Lenth(int(seconds / 60 % 60)) + ":" +
           AITool::SetNumTo2Lenth(int(seconds % 60));
}

void TanSuoBar::BtnClick(plat::GameObject* go) {
    if (!go) return;
    const std::string& n = go->name();
    if (n == "btnStart") {
        StartOne();
    } else if (n == "btnGet") {
        Collect();
    } else if (n == "btnGetNow") {
        // The question may outlive this row, so the callback holds a Ref and does nothing if the
        // row is gone by then.
        ScreenKit::Confirm("是否提前收获？", plat::ObjRef(gameObject()), [self = plat::Ref<TanSuoBar>(this)] {
            if (TanSuoBar* b = self.Get()) b->Collect();
        });
    } else if (n == "imgMask") {
        ScreenKit::Tip(TanSuoChoice::LockText(groupId));
    }
}

void TanSuoBar::StartOne() {
    TanSuoChoice::Clean();
    const std::vector<HeroVo*>* list = TanSuoChoice::List(groupId);
    if (!list || list->empty()) {
        ScreenKit::Tip("请至少选择一个伙伴");
        return;
    }
    // Keeps a double tap from sending a second start request; the next redraw at home enables the
    // button again.
    ScreenKit::Clickable(btnStart.Get(), false);
    TanSuoPacket pkt;
    pkt.id = groupId;
    pkt.operate = TanSuoPacket::START;
    pkt.heroIndexs = TanSuoChoice::Indexes(*list);
    ScreenKit::Send(pkt);
}

void TanSuoBar::Collect() {
    const TanSuoVo* vo = Vo();
    if (!vo) return;
    ScreenKit::Sound("28_Obtain");
    TanSuoPacket pkt;
    pkt.id = groupId;
    pkt.operate = TanSuoPacket::END;
    ScreenKit::Send(pkt);
    ScreenKit::Show(btnGet, false);
    ScreenKit::Show(btnGetNow, false);
    ScreenKit::Show(btnGetting, true);
    // Noted now, while the record still holds the start time of the run being collected.
    if (TanSuoModel* m = TanSuoModel::Current()) m->lastTanSuoTime = vo->startTime;
    // Without this the next second's FrameTime would hide btnGetting and bring the collect button
    // back before the answer arrives.
    ifFrame = false;
}

void TanSuoBar::OnPick(const EventParam& p) {
    const UIDataModel* ui = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
    // The rows all hear this event, but only the one whose squad was tapped last may take the
    // hero.
    if (!ui || ui->nowTanSuoGroup != groupId) return;
    // An event without a hero, as TanSuoCell sends after a removal, adds nothing and only leads to
    // the redraw. A hero already listed or a full squad is ignored likewise.
    if (HeroVo* const* hero = std::any_cast<HeroVo*>(&p); hero && *hero)
        if (std::vector<HeroVo*>* list = TanSuoChoice::List(groupId);
            list && list->size() < size_t(TanSuoChoice::kSlots) && std::find(list->begin(), list->end(), *hero) == list->end())
            list->push_back(*hero);
    if (UIManager* m = UIManager::instance) m->Destroy(PANEL_ID::NormalSelectHeroPanel);
    const TanSuoVo* vo = Vo();
    if (vo && vo->Away())
        Show();
    else
        ShowChoice();
    // A hero taken or released changes who is free for the other squads too, so their rows refresh
    // their markers.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::UpdateTanSuoPt, plat::ObjRef(gameObject()));
}
