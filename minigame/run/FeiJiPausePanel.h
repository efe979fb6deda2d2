#pragma once
#include <memory>
#include <vector>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
struct FeiJiTaskVo;

// The daily tasks not yet claimed, shown while the finger is off the screen during a run
// (1924), so that a finished one can be claimed without leaving the run. The run opens and
// closes it; a touch resumes the run, and the back key ends it with its result.
class FeiJiPausePanel : public BasePanel {
public:
    PLAT_COMPONENT(FeiJiPausePanel)
    static constexpr const char* kBar = "UI/FeiJi/FeiJiEverydayTaskPanel/FeiJiPauseBar";

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& = {});
    // The back key (the template's close background has no collider, so only the key reaches
    // it): the run ends as a crash ends it, its distance reported through the result panel.
    void ClickCloseBg(plat::GameObject* goObj) override;
    static int SortTask(const FeiJiTaskVo& task1, const FeiJiTaskVo& task2);
    // The rows in list order: sorted, claimed and unknown tasks left out.
    static std::vector<std::shared_ptr<FeiJiTaskVo>> ListedTasks();

    plat::Ref<EndlessScrollView> endlessScrollView;
    bool ifScroll = false;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
