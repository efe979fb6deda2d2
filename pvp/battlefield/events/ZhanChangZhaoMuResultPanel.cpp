/*
 * Shows the recruited hero and holds the popup open until the T::kPd event comes in. Create builds
 * the hero view, OpenResult unlocks closing and plays an attack, and both ways of closing pass
 * through CloseThisPanel, which also takes down the recruit panel beneath.
 */
#include "pvp/battlefield/events/ZhanChangZhaoMuResultPanel.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Tools.h"
#include "hero/view/SpineHeroView.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"

template <class T>
void ZhanChangZhaoMuResultPanelT<T>::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("tsHero", tsHero);
    v.Field("btnClose", btnClose);
}

template <class T>
void ZhanChangZhaoMuResultPanelT<T>::Start() {
    BasePanel::Start();
    if (plat::GameObject* b = btnClose.Get()) BindClick(b, "CloseThisPanel", &ZhanChangZhaoMuResultPanelT::CloseThisPanel);
    listeners_.Add(T::kPd, RefCallback(this, &ZhanChangZhaoMuResultPanelT::OpenResult));
}

template <class T>
void ZhanChangZhaoMuResultPanelT<T>::Create(const StaticHeroVo& heroVo) {
    // Create may be called again, so the earlier view is destroyed first; otherwise two heroes
    // would stand on the same spot.
    if (SpineHeroView* old = heroView.Get()) old->Destroy();
    plat::GameObject* go = tsHero ? Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", tsHero.Get(), {0, 0, 0}, {1, 1, 1}) : nullptr;
    SpineHeroView* view = go ? go->GetComponent<SpineHeroView>() : nullptr;
    // Stored before the null check on purpose of order: a failed build clears the reference, and
    // OpenResult then skips the animation but still unlocks closing.
    heroView = plat::Ref<SpineHeroView>(view);
    if (!view) return;
    view->Create(heroVo, nullptr);
    view->ChangeRanderQ(20);
}

template <class T>
void ZhanChangZhaoMuResultPanelT<T>::OpenResult(const EventParam&) {
    ifCouldColse = true;
    if (SpineHeroView* view = heroView.Get()) {
        view->ChangeAnimate("Attack02", 1, false);
        ++attacksPlayed;
    }
}

template <class T>
void ZhanChangZhaoMuResultPanelT<T>::ClickCloseBg(plat::GameObject*) {
    // Goes through the same check as the button, so a tap on the background cannot close the popup
    // early.
    CloseThisPanel(btnClose.Get());
}

template <class T>
void ZhanChangZhaoMuResultPanelT<T>::CloseThisPanel(plat::GameObject*) {
    // Taps before the event are ignored without a message.
    if (!ifCouldColse) return;
    ScreenKit::Close(T::kZhaoMu);
    ScreenKit::Close(panelId);
}

template <class T>
void ZhanChangZhaoMuResultPanelT<T>::OnDestroyed() {
    // Listeners go first, so that nothing raised during teardown, such as the close event on the
    // next line, can call back into this panel through them.
    listeners_.RemoveAll();
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}

template class ZhanChangZhaoMuResultPanelT<ZhanChangTraits>;
template class ZhanChangZhaoMuResultPanelT<KuangYeZhanChangTraits>;
