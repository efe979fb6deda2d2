#pragma once
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
struct YuanZhengEftVo;

// The run's effects (288), three to a row, drawn once when it opens.
class YuanZhengBuffPanel : public BasePanel {
public:
    PLAT_COMPONENT(YuanZhengBuffPanel)
    static constexpr const char* kBar = "UI/YuanZhengPanel/YuanZhengBuffBar";
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Build();
    // Effects of value 12 or less first; the rest compare equal.
    static int SortBuff(const YuanZhengEftVo& a, const YuanZhengEftVo& b);

    plat::Ref<EndlessScrollView> scroller;
};
