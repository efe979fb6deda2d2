#pragma once
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class SelfCheckBox;
struct StaticTargetRewardVo;

// The list of every stage target (318), the ones not reached first; its check box is kept per
// role.
class TargetRewardPanel : public BasePanel {
public:
    PLAT_COMPONENT(TargetRewardPanel)
    static constexpr const char* kBarTemplate = "UI/GameLevelPanel/TargetRewardBar";

    void Fields(plat::FieldVisitor& v) override;
    void ShowView();
    static bool Sort(const StaticTargetRewardVo& a, const StaticTargetRewardVo& b);
    void Select(int index);
    static std::string HideKey();

    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<SelfCheckBox> selfCheckBox;

protected:
    void Start() override;
};
