/*
 * Adapts the shared five-cell row to the endless scroller: Fields and Create pass on to the Row
 * member, whose data is a set of five HeroVo pointers, null for an empty cell.
 */
#pragma once

#include "pvp/planewar/panels/WeiMianFiveCellRow.h"
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanCell.h"
#include "ui/lists/EndlessScrollerBar.h"

class HeroVo;

// A row of five heroes of the challenge's hero list.
class WeiMianZhanTiaoZhanHeroBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(WeiMianZhanTiaoZhanHeroBar)
    using Row = WeiMianFiveCellRow<WeiMianZhanTiaoZhanCell, HeroVo*>;
    using Data = Row::Data;

    void Fields(plat::FieldVisitor& v) override {
        EndlessScrollerBar::Fields(v);
        row.Fields(v);
    }
    void Create(const std::any& data) override { row.Create(data); }

    Row row;
};
