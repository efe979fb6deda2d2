#pragma once
#include <memory>
#include <vector>

#include "ui/lists/EndlessScrollerBar.h"

class PackageItem;
struct PackageVo;

// A row of five refinable materials for a scrolling list.
class LianZhiItemBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(LianZhiItemBar)

    using Row = std::vector<std::shared_ptr<PackageVo>>;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<PackageItem> cell1, cell2, cell3, cell4, cell5;
};
