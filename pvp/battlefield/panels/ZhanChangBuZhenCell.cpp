/*
 * Draws the hero of one line-up slot and turns taps and drags on it into events. The cell does not
 * change the line-up itself: it raises the event with its own game object, and a listener decides
 * what the gesture means and calls Create with the slot's new hero. ShowView keeps the spine
 * figure between redraws and remembers the hero template and skin it was built for.
 */
#include "pvp/battlefield/panels/ZhanChangBuZhenCell.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Tools.h"
#include "hero/view/SpineHeroView.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"

namespace {
constexpr const char* kViewTemplate = "UI/BattlePanel/SpineActiveView";
// Above the depth of slots 0 to 9, since DepthOf(9) is 2 + 4 * 9 = 38; slot 10 would get 42 and
// cover a dragged figure.
constexpr int kDragDepth = 40;
void Raise(int id, const EventParam& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, arg);
}
} // namespace

template <class T>
void ZhanChangBuZhenCellT<T>::Fields(plat::FieldVisitor& v) {
    UIDragDropItem::Fields(v);
    v.Field("pos", pos);
    v.Field("widget", widget);
    v.Field("tsHero", tsHero);
    v.Field("objShadow", objShadow);
}

// Keeps the resting place that OnDragDropRelease puts the cell back to.
template <class T>
void ZhanChangBuZhenCellT<T>::OnItemStart() {
    starPos = gameObject()->localPosition();
}

template <class T>
void ZhanChangBuZhenCellT<T>::Create(int p, std::shared_ptr<Hero> hero) {
    pos = p;
    heroVo = std::move(hero);
    ShowView();
}

template <class T>
void ZhanChangBuZhenCellT<T>::ShowView() {
    plat::GameObject* holder = tsHero.Get();
    if (!heroVo) {
        if (holder) Tools::ClearTransFormChild(holder);
        if (objShadow) objShadow->SetActive(false);
        // Forgetting the last hero makes the same hero build a new figure when it returns, as the
        // old one has just been cleared away.
        lastTemplateId = lastPiFu = -1;
        staticHeroVo = nullptr;
        jueXingVo = nullptr;
        pifuVo = nullptr;
        heroView = nullptr;
        return;
    }
    if (objShadow) objShadow->SetActive(true);
    const StaticHeroPool* heroes = T::HeroPool();
    staticHeroVo = heroes ? heroes->GetStaticDataVo(heroVo->templateId) : nullptr;
    const StaticDataPool* t = StaticDataPool::instance;
    // -1 stands for a hero without an awakened skin. When the hero awakens, the skin id differs
    // from lastPiFu and the figure is rebuilt although the template is the same.
    int skin = -1;
    jueXingVo = nullptr;
    pifuVo = nullptr;
    if (heroVo->juexing && t && t->staticJueXingPool) {
        jueXingVo = t->staticJueXingPool->GetStaticDataVo(heroVo->templateId);
        if (jueXingVo) {
            skin = jueXingVo->skinId;
            pifuVo = t->staticPiFuPool ? t->staticPiFuPool->GetStaticDataVo(skin, heroVo->templateId) : nullptr;
        }
    }
    if (skin != lastPiFu || heroVo->templateId != lastTemplateId) {
        if (holder) Tools::ClearTransFormChild(holder);
        heroView = nullptr;
        plat::GameObject* go = holder && staticHeroVo ? Tools::CreateSceneObject(kViewTemplate, holder, {0, 0, 0}, {1, 1, 1}) : nullptr;
        if (auto* view = go ? go->GetComponent<SpineHeroView>() : nullptr) {
            view->Create(*staticHeroVo, pifuVo);
            heroView = view;
            ++viewsBuilt;
        }
    }
    // Done on each redraw, because a kept figure may now belong to another pos.
    SetDepth();
    lastTemplateId = heroVo->templateId;
    lastPiFu = skin;
}

template <class T>
void ZhanChangBuZhenCellT<T>::SetDepth() {
    if (SpineHeroView* view = heroView.Get()) view->ChangeRanderQ(DepthOf(pos));
}

template <class T>
void ZhanChangBuZhenCellT<T>::OnItemPress(bool pressed) {
    SpineHeroView* view = heroView.Get();
    if (!heroVo || !view) return;
    if (pressed) view->ChangeRanderQ(kDragDepth);
    else SetDepth();
}

// Empty slots raise the event too, since a tap there is how a picked hero is placed.
template <class T>
void ZhanChangBuZhenCellT<T>::OnItemClick() {
    Raise(T::kEvtClick, plat::ObjRef(gameObject()));
}

template <class T>
void ZhanChangBuZhenCellT<T>::OnDragDropStart() {
    if (heroVo) Raise(GameEventTypeDefine::BuZhenStart, plat::ObjRef(gameObject()));
}

// The move event goes out before the cell snaps back, so a listener running during the call still
// finds it where it was dropped. The snap back happens even for an empty slot; an exchange shows
// through the heroes the cells are given, not through moved cells.
template <class T>
void ZhanChangBuZhenCellT<T>::OnDragDropRelease(plat::GameObject*) {
    if (heroVo) Raise(T::kEvtMove, plat::ObjRef(gameObject()));
    gameObject()->SetLocalPosition(starPos);
}

template class ZhanChangBuZhenCellT<ZhanChangTraits>;
template class ZhanChangBuZhenCellT<KuangYeZhanChangTraits>;
