#pragma once
#include <array>
#include <memory>

#include "ui/lists/EndlessScrollerBar.h"

class HeroVo;
class LeYuanCell;

// A row of three paradise places.
class LeYuanBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(LeYuanBar)

    static constexpr const char* kTemplate = "UI/LeYuanPanel/LeYuanBar";
    struct Entry {
        std::shared_ptr<HeroVo> hero;
        int type = 2;
    };
    using Row = std::array<Entry, 3>;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    // The place showing the partner of that index, or none.
    LeYuanCell* CellOf(int32_t heroIndex) const;

    plat::Ref<LeYuanCell> cell0, cell1, cell2;
};
