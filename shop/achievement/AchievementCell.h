#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
} // namespace plat
class DropItem;
struct StaticAchievementVo;
struct StaticTitleVo;

// One series of the achievement screen: steps reached of all, the last step's rewards and the
// title it grants. A press expands or collapses the series' steps.
class AchievementCell : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(AchievementCell)
    // The row data: the series' last step and its steps in order.
    using Pair = std::pair<const StaticAchievementVo*, std::vector<const StaticAchievementVo*>>;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show(const EventParam& = {});
    void BtnClick(plat::GameObject* button) override;

    plat::Ref<plat::UISprite> imgProgress;
    plat::Ref<plat::UILabel> txtProgress;
    plat::Ref<plat::GameObject> btnPreview;
    plat::Ref<plat::UITexture> imgIcon;
    std::vector<plat::Ref<DropItem>> drops;
    std::vector<const StaticAchievementVo*> achList;
    const StaticAchievementVo* staticAchievementVo = nullptr;
    const StaticTitleVo* staticTitleVo = nullptr;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
