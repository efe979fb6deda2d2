#pragma once
#include <optional>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class KuangYeZhanChang3Xuan1Component;
class KuangYeZhanChangQuanXuanComponent;

// The event copy's pick panel (403): the draft picks and the free picks, with the run's heroes
// in a row below. The server sets the order of the picks; the panel redraws on every state
// message and sends the pick 1 s after the press, once the spark has landed.
class KuangYeZhanChangChuShiPanel : public BasePanel {
public:
    PLAT_COMPONENT(KuangYeZhanChangChuShiPanel)
    static constexpr int kRowCells = 7;
    static constexpr int kFullRun = 9;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView(const EventParam& = {});
    void OnSelectHero(int id);
    void BtnClick(plat::GameObject* btn);
    // The back key leaves as the run hub's back does, through the leave prompt; a tap on the
    // leave button leaves at once.
    void ClickCloseBg(plat::GameObject* goObj) override;
    void SendPktLateTime(const EventParam& = {});

    plat::Ref<KuangYeZhanChang3Xuan1Component> kuangYeZhanChang3Xuan1Component;
    plat::Ref<KuangYeZhanChangQuanXuanComponent> kuangYeZhanChangQuanXuanComponent;
    plat::Ref<EndlessScrollView> scrollViewHero;
    plat::Ref<plat::GameObject> btnLeave, btnChoose;
    int templateId = -1;
    float waitTime = 0.4f;
    float waitFlyEftTime = 1;
    int tempSelect = -1;

    // The pick fixed at the press: sent only while the run is still in the state it was made in.
    struct Pick {
        int32_t operate = 0;
        int32_t id = 0;
    };
    std::optional<Pick> pending;

protected:
    void OnDestroyed() override;

private:
    void Cancel();
    BusListeners listeners_;
};
