#pragma once
#include <vector>

#include "platform/runtime/GameObject.h"
#include "ui/lists/EndlessScrollerBar.h"

class KuangYeZhanChangQuanXuanCell;
struct StaticHeroVo;

// One row of the free-pick list: two candidates, the second place empty at an odd end.
class KuangYeZhanChangQuanXuanBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(KuangYeZhanChangQuanXuanBar)
    using Row = std::vector<const StaticHeroVo*>;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<KuangYeZhanChangQuanXuanCell> cell0, cell1;
};
