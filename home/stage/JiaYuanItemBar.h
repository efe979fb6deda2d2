#pragma once
#include "ui/lists/EndlessScrollerBar.h"

class JiaYuanItemCell;

// A row of the decoration menu: three decorations (a ZhuangBanLine).
class JiaYuanItemBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(JiaYuanItemBar)
    static constexpr const char* kTemplate = "UI/JiaYuanPanel/JiaYuanZhuangBan/JiaYuanItemBar";

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<JiaYuanItemCell> cell0, cell1, cell2;
};
