#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "shop/tasks/EveryDayTaskVo.h"

namespace plat {
class UISprite;
}
class EndlessScrollView;
class EverydayTaskBox;

// The task tab of the daily hub: four chests over a points bar, and the day's tasks below,
// finished ones first. It redraws on every task list the server sends while it exists.
class EverydayTaskPanel : public plat::Component {
public:
    PLAT_COMPONENT(EverydayTaskPanel)
    static constexpr const char* kBarTemplate = "UI/RiChangPanel/EverydayTaskBar";
    static constexpr int32_t kPointsChest = 1004;
    static constexpr float kPointsTarget = 100;

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& = {});
    // Finished tasks before unfinished ones; within each, ascending id.
    static bool SortTask(const EveryDayTaskVo& a, const EveryDayTaskVo& b);
    // The points bar: chest 1004's progress of 100, full once the chest has been claimed.
    static float PointsFill();

    plat::Ref<EndlessScrollView> scroller;
    std::vector<plat::Ref<EverydayTaskBox>> box;
    plat::Ref<plat::UISprite> progress;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
