/*
 * Runs the hero list of the line-up editor, where one press can mean two things. A press starts a
 * timer in BtnPress; if it runs out first, Press opens the hero's details, and if the finger lifts
 * first, the timer is removed and the pick event is raised. The row class hands each of its cells
 * one hero or null.
 */
#include "pvp/battlefield/panels/ZhanChangBuZhenHeroCell.h"

#include "core/EventCenter.h"
#include "core/TimeLine.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/runtime/Log.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/battlefield/views/ZhanChangChaKanPanel.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"

namespace {
float Now() {
    plat::Runtime* rt = plat::Runtime::Current();
    return rt ? float(rt->clock().time) : 0.f;
}
} // namespace

template <class T>
void ZhanChangBuZhenHeroCellT<T>::Fields(plat::FieldVisitor& v) {
    v.Field("container", container);
    v.Field("imgHero", imgHero);
    v.Field("objYiShangZhen", objYiShangZhen);
}

template <class T>
void ZhanChangBuZhenHeroCellT<T>::OnCreated() {
    // The listener holds a Ref and checks it on each press, so a call that comes after the cell is
    // gone does nothing.
    plat::Ref<ZhanChangBuZhenHeroCellT> self(this);
    if (auto* l = plat::UIEventListener::Get(gameObject()))
        l->onPress = [self](plat::GameObject*, bool pressed) {
            if (auto* c = self.Get()) c->BtnPress(pressed);
        };
}

// A pending hold timer names this object, so it has to go before the component does.
template <class T>
void ZhanChangBuZhenHeroCellT<T>::OnDestroyed() {
    if (TimeLine::GetInstance()) TimeLine::GetInstance()->RemoveTimeEvent(TimeLineCall(this, &ZhanChangBuZhenHeroCellT::Press));
    plat::Component::OnDestroyed();
}

template <class T>
void ZhanChangBuZhenHeroCellT<T>::Create(std::shared_ptr<Hero> hero) {
    heroVo = std::move(hero);
    ShowView();
}

template <class T>
void ZhanChangBuZhenHeroCellT<T>::ShowView() {
    // A null hero hides the whole cell, which is how the unused places of a row stay blank.
    ScreenKit::Show(container, heroVo != nullptr);
    if (!heroVo) return;
    const StaticHeroPool* heroes = T::HeroPool();
    staticHeroVo = heroes ? heroes->GetStaticDataVo(heroVo->templateId) : nullptr;
    const StaticDataPool* t = StaticDataPool::instance;
    staticPiFuVo = heroVo->juexing && t && t->staticPiFuPool
                       ? t->staticPiFuPool->GetStaticDataVo(ZhanChangUi::JueXingSkin(heroVo->templateId), heroVo->templateId)
                       : nullptr;
    if (plat::UITexture* img = imgHero.Get()) img->SetTexture("PicRes/heroIcon/" + ZhanChangUi::HeroIcon(heroes, *heroVo));
    bool placed = false;
    // Compares the shared pointers, not the template ids: the mark appears only if this very hero
    // object stands in a slot.
    if (auto* slots = T::Slots())
        for (const auto& [slot, hero] : *slots) placed = placed || hero == heroVo;
    ScreenKit::Show(objYiShangZhen, placed);
}

template <class T>
void ZhanChangBuZhenHeroCellT<T>::BtnPress(bool pressed) {
    if (!heroVo) return;
    TimeLine* timers = TimeLine::GetInstance();
    const TimeLineCall press(this, &ZhanChangBuZhenHeroCellT::Press);
    if (pressed) {
        ifPress = true;
        pressTime = Now();
        if (timers) timers->AddTimeEvent(press, kHoldTime, {}, plat::ObjRef(gameObject()));
        return;
    }
    // Cleared along with the timer, so Press does nothing if it is still called after the release.
    ifPress = false;
    if (timers) timers->RemoveTimeEvent(press);
    // A release after 0.1 s picks the hero. After 0.5 s the timer has already had its turn at 0.3
    // s, so no pick follows the details.
    if (Now() - pressTime < kHoldTime && EventCenter::instance)
        EventCenter::instance->CallEvent(T::kEvtShangZhen, std::shared_ptr<Hero>(heroVo));
}

template <class T>
void ZhanChangBuZhenHeroCellT<T>::Press(const EventParam&) {
    if (!ifPress || !heroVo) return;
    const StaticHeroPool* heroes = T::HeroPool();
    if (const StaticHeroVo* row = heroes ? heroes->GetStaticDataVo(heroVo->templateId) : nullptr)
        ZhanChangChaKanPanelT<T>::Open(*row);
    else
        plat::Log::Error("battlefield: line-up hero " + std::to_string(heroVo->templateId) + " has no row; no view");
}

template <class T>
void ZhanChangBuZhenHeroBarT<T>::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cells", cells);
}

template <class T>
void ZhanChangBuZhenHeroBarT<T>::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null for data of another type instead of throwing; all
    // cells are then blanked. A row of two heroes fills cells 0 and 1 and passes null to the
    // others, clearing what a reused bar showed before.
    const Row* row = std::any_cast<Row>(&data);
    for (size_t i = 0; i < cells.size(); ++i)
        if (auto* c = cells[i].Get()) c->Create(row && i < row->size() ? (*row)[i] : nullptr);
}

template class ZhanChangBuZhenHeroCellT<ZhanChangTraits>;
template class ZhanChangBuZhenHeroCellT<KuangYeZhanChangTraits>;
template class ZhanChangBuZhenHeroBarT<ZhanChangTraits>;
template class ZhanChangBuZhenHeroBarT<KuangYeZhanChangTraits>;
