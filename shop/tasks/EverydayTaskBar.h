#pragma once
#include <string>

#include "core/BusListeners.h"
#include "shop/tasks/EveryDayTaskVo.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
struct StaticEveryDayTaskVo;

// One daily task in the list: its name, progress, first reward and either the way to the
// screen where it is done or its claim.
class EverydayTaskBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(EverydayTaskBar)
    static constexpr int32_t kShareTask = 10;

    void Fields(plat::FieldVisitor& v) override;
    // The data is the task (`EveryDayTaskVo`).
    void Create(const std::any& data) override;
    void Show();
    void BtnClick(plat::GameObject* button) override;
    // The public icon that stands for a reward type, or nothing for a type drawn by the row's own icon.
    static const char* RewardIcon(int32_t type);

    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UILabel> txtDesc, txtTime, txtNum;
    plat::Ref<plat::GameObject> btnGo, btnShare, btnLingQu;
    EveryDayTaskVo taskVo;
    const StaticEveryDayTaskVo* staticVo = nullptr;

protected:
    void Start() override;

private:
    void ShowReward();
    void Go() const;
    // A refusal of the claim lets its button take presses again.
    void OnResult(const EventParam&);

    BusListeners listeners_;
};
