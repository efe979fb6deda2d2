/*
 * Closes the draft, the hub and then itself when the leave button is tapped, without sending
 * anything to the server.
 */
#include "pvp/battlefield/panels/ZhanChangBattleLeavePanel.h"

#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"

template <class T>
void ZhanChangBattleLeavePanelT<T>::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnLeave", btnLeave);
}

template <class T>
void ZhanChangBattleLeavePanelT<T>::Start() {
    BasePanel::Start();
    if (btnLeave) BindClick(btnLeave.Get(), "BtnClick", &ZhanChangBattleLeavePanelT::BtnClick);
}

template <class T>
void ZhanChangBattleLeavePanelT<T>::BtnClick(plat::GameObject*) {
    // The ids come from T, so each mode closes its own screens; panelId is this panel's member and
    // is used last.
    ScreenKit::Close(T::kChuShi);
    ScreenKit::Close(T::kHub);
    ScreenKit::Close(panelId);
}

template class ZhanChangBattleLeavePanelT<ZhanChangTraits>;
template class ZhanChangBattleLeavePanelT<KuangYeZhanChangTraits>;
