/*
 * Runs a chain of star-ups over the shared selection, one request at a time. BtnClick fills the
 * selection or starts the run; ShengXing finds a group, takes its materials out of the selection
 * and sends the packet. The answer reaches OnHeroRemove, which refreshes and sorts what is left
 * and calls ShengXing again. The run stops in EndRun when no group is found, the request is
 * refused or the timer fires. `waiting` marks a request in flight, and serial_ tells the current
 * timer from older ones.
 */
#include "herocraft/growth/YiJianShengXingPanel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/growth/HeroAddStarPacket.h"
#include "herocraft/growth/ShengJiSelection.h"

// Compares neighbours only, so equal stars must stand together in the list. For stars
// 1,2,2,2,2,2,2 position 0 fails and position 1 matches: it is the target and positions 2 to 6 are
// the materials. A hero above 4 stars ends the search even if a group stands behind it.
std::optional<YiJianShengXingPanel::Group> YiJianShengXingPanel::FindGroup(const std::vector<HeroVo*>& sel) {
    for (size_t p = 0; p < sel.size(); ++p) {
        HeroVo* x = sel[p];
        if (x->star > 4) return std::nullopt;
        if (p + 5 >= sel.size()) continue; // fewer than five follow
        bool same = true;
        for (size_t k = p + 1; k <= p + 5; ++k)
            if (sel[k]->star != x->star) same = false;
        if (same) return Group{x, std::vector<HeroVo*>(sel.begin() + long(p) + 1, sel.begin() + long(p) + 6)};
    }
    return std::nullopt;
}

void YiJianShengXingPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scrollView", scrollView);
    v.Field("btnXuanZhong", btnXuanZhong);
    v.Field("btnShengXing", btnShengXing);
    v.Field("mask", mask);
}

void YiJianShengXingPanel::Start() {
    started_ = true;
    ScreenKit::Show(mask, false);
    // Empties the shared selection, so picks left by another panel do not enter the run.
    ShengJiSelection::ResetHeros(kLimit);
    BindClick(btnXuanZhong.Get(), "BtnClick", &YiJianShengXingPanel::BtnClick);
    BindClick(btnShengXing.Get(), "BtnClick", &YiJianShengXingPanel::BtnClick);
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &YiJianShengXingPanel::OnHeroRemove));
        bus->AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &YiJianShengXingPanel::OnSuccess));
    }
    ShowHero();
}

void YiJianShengXingPanel::OnDestroyed() {
    // Listeners are added in Start, so a panel destroyed before it has none to remove and sends no
    // PnClose.
    if (started_)
        if (EventCenter* bus = EventCenter::instance) {
            bus->RemoveListener(Opcodes::RESPONSE_HERO_REMOVE, CallBackFunctionWithObject(this, &YiJianShengXingPanel::OnHeroRemove));
            bus->RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &YiJianShengXingPanel::OnSuccess));
            bus->CallEvent(GameEventTypeDefine::PnClose, EventParam(static_cast<BasePanel*>(this)));
        }
    BasePanel::OnDestroyed();
}

void YiJianShengXingPanel::Create(HeroVo* hero) {
    nowHero = hero;
    ShowHero();
}

// Called from Create and Start, as the hero may be set before or after Start. The pool is
// refreshed even without a list widget, because BtnClick selects from it.
void YiJianShengXingPanel::ShowHero() {
    allHeros = GrowthHeroes::YiJianPool(nowHero);
    EndlessScrollView* list = scrollView.Get();
    if (!list) return;
    list->Remove();
    for (const HeroRow& row : GrowthHeroes::Rows(allHeros, kMinRows)) list->AddChild(kBarPath, row);
    list->Init();
}

// With `send` false it only reports whether a group exists. With `send` true it sends one request,
// or ends the run and returns false when there is no group.
bool YiJianShengXingPanel::ShengXing(bool send) {
    const std::vector<HeroVo*> sel = ShengJiSelection::Heros();
    const std::optional<Group> g = FindGroup(sel);
    if (!send) return g.has_value();
    if (!g) {
        EndRun();
        return false;
    }
    HeroAddStarPacket pkt;
    pkt.heroIndex = g->target->index;
    for (const HeroVo* m : g->materials) pkt.heros.push_back(m->index);
    for (const HeroVo* m : g->materials) ShengJiSelection::RemoveHero(m);
    // A 4-star target is finished: at 5 stars it would make FindGroup stop. A lower one stays
    // selected and can join a later group.
    if (g->target->star == 4) ShengJiSelection::RemoveHero(g->target);
    // Set before sending, since OnHeroRemove and OnSuccess ignore answers while it is false.
    waiting = true;
    ScreenKit::Send(pkt);
    ArmTimeout();
    return true;
}

void YiJianShengXingPanel::EndRun() {
    waiting = false;
    // Makes a timer that is still pending stale.
    ++serial_;
    ScreenKit::Show(mask, false);
    if (UIDataModel* d = ShengJiSelection::Data()) d->shengjiSelectHeros = {};
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShengJiSelectHero, EventParam{});
}

void YiJianShengXingPanel::ArmTimeout() {
    // Each request gets a new number. If request 1 is answered and request 2 is out, the timer of
    // 1 finds serial_ at 2 and does nothing.
    const int serial = ++serial_;
    plat::Ref<YiJianShengXingPanel> self(this);
    ScreenKit::After(kAnswerTimeout, gameObject(), [self, serial] {
        if (!self || self->serial_ != serial || !self->waiting) return;
        self->EndRun();
        ScreenKit::Tip("升星结束");
    });
}

void YiJianShengXingPanel::OnHeroRemove(const EventParam&) {
    // Only the answer to this panel's own request goes on with the run.
    if (!waiting) return;
    waiting = false;
    ShowHero();
    if (UIDataModel* d = ShengJiSelection::Data()) {
        std::vector<HeroVo*> sel = ShengJiSelection::Heros();
        // A target that gained a star must move next to its new equals, as FindGroup looks only at
        // neighbours. The sort is stable, so heroes that compare equal keep their order.
        std::stable_sort(sel.begin(), sel.end(), GrowthHeroes::SortHeroByStar);
        d->shengjiSelectHeros = sel;
    }
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShengJiSelectHero, EventParam{});
    // Sends the next request; when no group is left, ShengXing has already closed the run and only
    // the tip remains.
    if (!ShengXing(true)) ScreenKit::Tip("升星结束");
}

void YiJianShengXingPanel::OnSuccess(const EventParam& obj) {
    // A refusal of the star-up ends the run.
    const nlohmann::json* const* msg = std::any_cast<const nlohmann::json*>(&obj);
    if (!waiting || !msg || !*msg) return;
    const nlohmann::json& m = **msg;
    const auto it = m.find("d"); // the request answered
    if (it == m.end() || !it->is_number_integer() || it->get<int>() != HeroAddStarPacket::kPktId) return;
    EndRun();
    ScreenKit::Tip("升星结束");
}

void YiJianShengXingPanel::BtnClick(plat::GameObject* btn) {
    if (btn == btnXuanZhong.Get()) {
        if (waiting) return;
        // Replaces any picks made by hand with a copy of the whole pool; the dry run below empties
        // it again if it holds no group.
        ShengJiSelection::SetHeros(allHeros);
        if (!ShengXing(false)) {
            ShengJiSelection::SetHeros({});
            ScreenKit::Tip("当前已经没有可升星伙伴");
        }
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShengJiSelectHero, EventParam{});
    } else if (btn == btnShengXing.Get()) {
        if (waiting) return;
        // Shown before the search; if no group is found, EndRun inside ShengXing hides it again.
        ScreenKit::Show(mask, true);
        if (!ShengXing(true)) ScreenKit::Tip("当前已经没有可升星伙伴");
    }
}
