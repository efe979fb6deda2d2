#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
struct StaticZhenYingZhanTaskVo;

// The camp-war tasks (panel 1125): every task of the table, unreported first, then claimable,
// in progress and claimed, redrawn on each pd 1123.
class ZhenYingZhanTaskPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhenYingZhanTaskPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;

    void Redraw(const EventParam& = {});
    // The table rows in display order; rows of one class keep the table's order.
    static std::vector<const StaticZhenYingZhanTaskVo*> SortedRows();

    plat::Ref<EndlessScrollView> myScroller;
    plat::Ref<plat::GameObject> topPoint, btmPoint;

private:
    void Layout();
    BusListeners listeners_;
};
