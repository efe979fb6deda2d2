#pragma once
#include <array>
#include <memory>

#include "herocraft/growth/ShengJiItemCell.h"
#include "ui/lists/EndlessScrollerBar.h"

// Five bag entries of a row; nullptr is an empty cell.
using ItemRow = std::array<std::shared_ptr<PackageVo>, 5>;

// A row of five experience-item cells.
class ShengJiItemBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ShengJiItemBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& obj) override;
    void Updated(const EventParam& obj1) { UpdateView(obj1); }
    void UpdateView(const EventParam& obj);
    void UpdateYiJian(const EventParam& obj);

    plat::Ref<ShengJiItemCell> cell1, cell2, cell3, cell4, cell5;
    std::shared_ptr<ItemRow> data;
};
