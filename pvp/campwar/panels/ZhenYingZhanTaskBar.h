#pragma once
#include <vector>

#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollerBar.h"

class DropItem;
struct StaticZhenYingZhanTaskVo;

// One camp-war task: its text, rewards and progress, and the claim button while the reward
// waits. Only the claim button answers taps.
class ZhenYingZhanTaskBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ZhenYingZhanTaskBar)
    static constexpr const char* kTemplate = "UI/ZhenYingZhanPanel/ZhenYingZhanTaskPanel/ZhenYingZhanTaskBar";
    static constexpr int kIconSize = 60;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;

    plat::Ref<plat::UILabel> txtTitle, txtTime;
    plat::Ref<plat::GameObject> btnDo, btnFinish, btnLingQu;
    std::vector<plat::Ref<DropItem>> drops;
    const StaticZhenYingZhanTaskVo* staticVo = nullptr;

protected:
    void Start() override;
};
