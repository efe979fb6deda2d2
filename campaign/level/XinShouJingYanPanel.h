#pragma once
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
struct StaticXinShouJingYanVo;

// The newbie level rewards (317): every row of the table, the unclaimed ones first, redrawn on
// each claim list the server sends.
class XinShouJingYanPanel : public BasePanel {
public:
    PLAT_COMPONENT(XinShouJingYanPanel)
    static constexpr const char* kBarTemplate = "UI/XinShouJingYanPanel/XinShouJingYanBar";

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& obj = {});
    static bool Sort(const StaticXinShouJingYanVo& a, const StaticXinShouJingYanVo& b);

    plat::Ref<EndlessScrollView> scrollView;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    bool listening_ = false;
};
