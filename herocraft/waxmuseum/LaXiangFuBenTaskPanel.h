#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
struct StaticLaXiangRenWuVo;

// The dungeon tasks (1341): every task of the table, claimable first, then in progress, then
// claimed; the wax coins and two progress counters. Every pd 1093 redraws it.
class LaXiangFuBenTaskPanel : public BasePanel {
public:
    PLAT_COMPONENT(LaXiangFuBenTaskPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    using BasePanel::Show;
    void Show(const EventParam&);

    // 2 claimable, 1 in progress, 0 claimed.
    static int Rank(const StaticLaXiangRenWuVo& row);
    // The table's rows in the screen's order; the table itself keeps its order.
    static std::vector<const StaticLaXiangRenWuVo*> SortTask();

    plat::Ref<plat::UILabel> txtCoin, txtWinTime, txtFuBenTime;
    plat::Ref<EndlessScrollView> scroller;

    static constexpr const char* kBarTemplate = "UI/LaXiangGuanPanel/LaXiangFuBenTaskBar";

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
