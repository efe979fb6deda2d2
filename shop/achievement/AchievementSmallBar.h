#pragma once
#include <optional>
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "shop/achievement/ChengJiuVo.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
}
class DropItem;
struct StaticAchievementVo;

// One step of an expanded series: its text with the progress, the reached mark and its rewards.
class AchievementSmallBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(AchievementSmallBar)

    void Fields(plat::FieldVisitor& v) override;
    // The data is the step (`const StaticAchievementVo*`).
    void Create(const std::any& data) override;
    void Show(const EventParam& = {});

    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<plat::GameObject> imgWanCheng;
    std::vector<plat::Ref<DropItem>> drops;
    const StaticAchievementVo* staticAchievementVo = nullptr;
    std::optional<ChengJiuVo> chengjiuVo;
    int32_t tempNum = 0;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
