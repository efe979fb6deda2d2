#pragma once
#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class SelectGroup;

// The squad log (1081): who joined and left, and every member's hit on their boss; newest first.
class ZuDuiInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZuDuiInfoPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    using BasePanel::Show;
    void Show(const EventParam&);
    void ChangeTab(int index);

    int nowType = 0;
    bool ifScroll = false;
    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<SelectGroup> selectGroup;

private:
    BusListeners listeners_;
};
