/*
 * Holds a result popup open until ifCouldColse is set, either by a state message or by a refusal
 * of this mode's packet. Start subscribes to both events, and the button and the back key both end
 * in CloseThisPanel, which tests the flag. Derived popups react to the answer through OnAnswered.
 */
#include "pvp/battlefield/events/ZhanChangGatedResultPanel.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/events/ZhanChangResultGate.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"

template <class T, PANEL_ID E>
void ZhanChangGatedResultPanelT<T, E>::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnClose", btnClose);
}

template <class T, PANEL_ID E>
void ZhanChangGatedResultPanelT<T, E>::Start() {
    BasePanel::Start();
    if (plat::GameObject* b = btnClose.Get()) BindClick(b, "CloseThisPanel", &ZhanChangGatedResultPanelT::CloseThisPanel);
    listeners_.Add(T::kPd, RefCallback(this, &ZhanChangGatedResultPanelT::OpenResult));
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, RefCallback(this, &ZhanChangGatedResultPanelT::OnRefusal));
}

template <class T, PANEL_ID E>
void ZhanChangGatedResultPanelT<T, E>::OpenResult(const EventParam& arg) {
    // Other events on the same key must not open the gate, so the argument is checked first.
    if (!ZhanChangResultGate::IsStateMessage(arg)) return;
    ifCouldColse = true;
    OnAnswered();
}

template <class T, PANEL_ID E>
void ZhanChangGatedResultPanelT<T, E>::OnRefusal(const EventParam&) {
    // A refusal lets the popup close but does not call OnAnswered, so a derived popup shows no
    // success. The packet is built only to read its pktId.
    if (ZhanChangResultGate::IsRefusalOf(typename T::Packet().pktId)) ifCouldColse = true;
}

template <class T, PANEL_ID E>
void ZhanChangGatedResultPanelT<T, E>::ClickCloseBg(plat::GameObject*) {
    CloseThisPanel(btnClose.Get());
}

template <class T, PANEL_ID E>
void ZhanChangGatedResultPanelT<T, E>::CloseThisPanel(plat::GameObject*) {
    if (!ifCouldColse) return;
    ScreenKit::Close(E);
    ScreenKit::Close(panelId);
}

template <class T, PANEL_ID E>
void ZhanChangGatedResultPanelT<T, E>::OnDestroyed() {
    listeners_.RemoveAll();
    // Announced on destruction and not in CloseThisPanel, so it goes out however the popup comes
    // to be closed.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}

// One line for each pairing of traits and event panel; a new pairing must be added here to link.
template class ZhanChangGatedResultPanelT<ZhanChangTraits, ZhanChangTraits::kJueXing>;
template class ZhanChangGatedResultPanelT<KuangYeZhanChangTraits, KuangYeZhanChangTraits::kJueXing>;
template class ZhanChangGatedResultPanelT<ZhanChangTraits, ZhanChangTraits::kBuff>;
template class ZhanChangGatedResultPanelT<KuangYeZhanChangTraits, KuangYeZhanChangTraits::kBuff>;
