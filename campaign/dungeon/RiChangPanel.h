#pragma once
#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class SelectGroup;
class RiChangFuBenPanel;

// The daily hub (panel 353): three tabs, the daily challenges, the daily tasks and the
// activities, each with a red dot; it opens on the activities.
class RiChangPanel : public BasePanel {
public:
    PLAT_COMPONENT(RiChangPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void radioChangeHandler(int index);
    void ShowView(const EventParam& param = {});
    void UpdateRenWuPt(const EventParam& param = {});
    void UpdateRiChangPt(const EventParam& param = {});
    void UpdateHuoDongPt(const EventParam& param = {});

    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<RiChangFuBenPanel> RiChangFuBenPanelObj;
    plat::Ref<plat::GameObject> EverydayTaskPanelObj, ActivePanelObj;
    plat::Ref<plat::GameObject> ptRiChang, ptRenWu, ptHuoDong;
    int nowSelect = 3;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
