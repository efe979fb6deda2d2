#pragma once
#include <array>
#include <functional>
#include <optional>

#include "herocraft/waxmuseum/LaXiangPerfectCell.h"
#include "ui/lists/EndlessScrollerBar.h"

// One row of five copies in the super museum's grid, with the preview the cells call.
class LaXiangPerfectBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(LaXiangPerfectBar)

    struct Row {
        std::array<std::optional<LaXiangItemVo>, 5> copies;
        std::function<void()> callback;
    };

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<LaXiangPerfectCell> items0, items1, items2, items3, items4;
};
