#pragma once

#include "pvp/planewar/panels/WeiMianFiveCellRow.h"
#include "pvp/planewar/panels/WeiMianHeroDetailListCell.h"
#include "ui/lists/EndlessScrollerBar.h"

struct StaticHeroVo;

// A row of five catalogue heroes; a row without data empties all five.
class WeiMianHeroDetailListBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(WeiMianHeroDetailListBar)
    using Row = WeiMianFiveCellRow<WeiMianHeroDetailListCell, const StaticHeroVo*>;
    using Data = Row::Data;

    void Fields(plat::FieldVisitor& v) override {
        EndlessScrollerBar::Fields(v);
        row.Fields(v);
    }
    void Create(const std::any& data) override { row.Create(data); }

    Row row;
};
