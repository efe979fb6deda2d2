#pragma once
#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// The daily tasks (1920): finished first, each row claimable once finished; rebuilt on every
// task update.
class FeiJiEveryDayTaskPanel : public BasePanel {
public:
    PLAT_COMPONENT(FeiJiEveryDayTaskPanel)
    static constexpr const char* kBar = "UI/FeiJi/FeiJiEverydayTaskPanel/FeiJiEveryDayTaskBar";

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& = {});
    // Sorts the model's own list in place (later readers see this order); a task the table
    // does not know gets no row.
    static int SortTask(const struct FeiJiTaskVo& a, const struct FeiJiTaskVo& b);
    // The run is paused: no closing and no claiming from here.
    static bool RunPaused();

    plat::Ref<EndlessScrollView> endlessScrollView;
    plat::Ref<plat::GameObject> btnClose;
    bool ifScroll = false;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
