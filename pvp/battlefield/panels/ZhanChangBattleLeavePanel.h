#pragma once
#include "platform/runtime/GameObject.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "ui/panels/BasePanel.h"

// Asks before the run hub closes; the run stays where it is on the server. Asked from the draft
// (its back key), leaving closes the draft with the hub.
template <class T>
class ZhanChangBattleLeavePanelT : public BasePanel {
public:
    static constexpr const char* kTypeName = "ZhanChangBattleLeavePanelT";
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnLeave;
};
class ZhanChangBattleLeavePanel : public ZhanChangBattleLeavePanelT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangBattleLeavePanel)
};
class KuangYeZhanChangBattleLeavePanel : public ZhanChangBattleLeavePanelT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangBattleLeavePanel)
};
