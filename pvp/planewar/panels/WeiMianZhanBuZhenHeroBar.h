/*
 * Fits a row of hero cards into the endless scroller by forwarding field registration and incoming
 * data to the shared row helper.
 */
#pragma once

#include "pvp/planewar/panels/WeiMianFiveCellRow.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenCell.h"
#include "ui/lists/EndlessScrollerBar.h"

class HeroVo;

// A row of five hero cards of the selector.
class WeiMianZhanBuZhenHeroBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(WeiMianZhanBuZhenHeroBar)
    using Row = WeiMianFiveCellRow<WeiMianZhanBuZhenCell, HeroVo*>;
    using Data = Row::Data;

    void Fields(plat::FieldVisitor& v) override {
        EndlessScrollerBar::Fields(v);
        row.Fields(v);
    }
    // The payload is passed on unopened; the row decides what it accepts.
    void Create(const std::any& data) override { row.Create(data); }

    Row row;
};
