/*
 * Runs one stage position: it shows the placed hero's figure, switches between its normal and
 * picking boxes, and reports taps and drags as events. It does not own the line-up; the panel
 * hears the events, changes its own array and calls Create again with the result. A drag therefore
 * never leaves the object in a new place: the drop point is stored, the object goes home, and the
 * panel decides whether two positions trade heroes.
 */
#include "expedition/maze/YuanZhengBuZhenHero.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "ui/panels/PanelLoader.h"

namespace {
constexpr const char* kViewTemplate = "UI/BattlePanel/SpineActiveView";

void Raise(int id, const EventParam& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, arg);
}
double Now() {
    plat::Runtime* rt = plat::Runtime::Current();
    return rt ? rt->clock().time : 0;
}
} // namespace

// Nothing in this class assigns pos, yet the draw order and the panel's array index both depend on
// it, so it has to come in through the visitor.
void YuanZhengBuZhenHero::Fields(plat::FieldVisitor& v) {
    plat::UIDragDropItem::Fields(v);
    v.Field("pos", pos);
    v.Field("heroViewParents", heroViewParents);
    v.Field("shangZhenEftGroup", shangZhenEftGroup);
    v.Field("boxSelf", boxSelf);
    v.Field("boxShangZhen", boxShangZhen);
}

void YuanZhengBuZhenHero::OnItemStart() {
    // Both the panel's Start and Create call this, so the guard prevents double subscriptions and
    // keeps initPos from being read again in the middle of a drag.
    if (started_) return;
    started_ = true;
    initPos = gameObject()->localPosition();
    listeners_.Add(GameEventTypeDefine::BuZhenShangZhen, RefCallback(this, &YuanZhengBuZhenHero::OnPick));
    listeners_.Add(GameEventTypeDefine::ClickStage, RefCallback(this, &YuanZhengBuZhenHero::OnStage));
}

void YuanZhengBuZhenHero::Boxes(bool picking) {
    if (plat::GameObject* b = boxSelf.Get()) b->SetActive(!picking);
    if (plat::GameObject* b = boxShangZhen.Get()) b->SetActive(picking);
}

void YuanZhengBuZhenHero::Create(std::shared_ptr<HeroVo> hero) {
    OnItemStart();
    nowHero = std::move(hero);
    plat::Runtime* rt = plat::Runtime::Current();
    // The old figure goes before the new one is built, otherwise each redraw would leave another
    // figure under the same parent.
    if (SpineHeroView* view = heroView.Get(); view && rt) rt->Destroy(view->gameObject());
    heroView = nullptr;
    if (nowHero && heroViewParents.Get())
        if (plat::GameObject* go = PanelLoader::Instantiate(kViewTemplate, heroViewParents.Get()))
            if (SpineHeroView* view = go->GetComponent<SpineHeroView>()) {
                view->Create(nowHero->templateId, -1, nowHero->pifuId);
                // Positions are spaced four apart: pos 0 draws at 2 and pos 5 at 22. A pressed
                // figure goes to 40, above all six.
                view->ChangeRanderQ(4 * pos + 2);
                heroView = view;
            }
    Boxes(false);
}

void YuanZhengBuZhenHero::OnItemPress(bool pressed) {
    if (SpineHeroView* view = heroView.Get()) view->ChangeRanderQ(pressed ? 40 : 4 * pos + 2);
}

// A tap after a long drag only ends that drag; otherwise a tap with nothing picked takes the
// hero off.
void YuanZhengBuZhenHero::OnItemClick() {
    if (mv) {
        mv = false;
        Raise(GameEventTypeDefine::ClickStage, this);
        return;
    }
    // While the picking box is up, a tap is meant for the panel's Place, so it must not remove the
    // hero here.
    if (!nowHero || nowHero->index == 0 || (boxShangZhen.Get() && boxShangZhen->activeSelf())) return;
    Create(nullptr);
    // The payload is this exact pointer type, which OnTakeOff casts back to find pos and clear the
    // panel's entry.
    Raise(GameEventTypeDefine::XueZhanBuZhenCellIcon, this);
    Raise(GameEventTypeDefine::ClickStage, this);
    Raise(GameEventTypeDefine::BuZhenDown, pos);
}

void YuanZhengBuZhenHero::OnDragDropStart() {
    Raise(GameEventTypeDefine::DragDrop, true);
    Raise(GameEventTypeDefine::ClickEquipItem, 8);
    startTime = Now();
    ifMv = nowHero != nullptr;
}

void YuanZhengBuZhenHero::OnDragDropMove(plat::Vec2 delta) {
    if (ifMv) plat::UIDragDropItem::OnDragDropMove(delta);
}

void YuanZhengBuZhenHero::OnDragDropRelease(plat::GameObject*) {
    Raise(GameEventTypeDefine::DragDrop, false);
    ifMv = false;
    // The drop point must be read before the object snaps back to initPos, and both must happen
    // before BuZhenMove, whose handler compares targetPoint with the other positions.
    targetPoint = gameObject()->localPosition();
    gameObject()->SetLocalPosition(initPos);
    if (Now() - startTime >= kLongDrag) mv = true;
    Raise(GameEventTypeDefine::BuZhenMove, this);
}

void YuanZhengBuZhenHero::OnDestroyed() { listeners_.RemoveAll(); }
