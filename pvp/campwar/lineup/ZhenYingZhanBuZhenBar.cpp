/*
 * Hands the heroes of one list row to its six cells in order.
 */
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenBar.h"

#include <memory>
#include <vector>

#include "hero/model/HeroVo.h"
#include "pvp/campwar/lineup/ZhenYingZhanBuZhenCell.h"

void ZhenYingZhanBuZhenBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    static const char* kNames[] = {"cell1", "cell2", "cell3", "cell4", "cell5", "cell6"};
    for (size_t i = 0; i < cells.size(); ++i) v.Field(kNames[i], cells[i]);
}

void ZhenYingZhanBuZhenBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    const auto* row = std::any_cast<std::vector<std::shared_ptr<HeroVo>>>(&data);
    // Every cell is set on each call, so no earlier hero stays: a row of four gives the last two
    // cells null, and a payload of another type empties all six.
    for (size_t i = 0; i < cells.size(); ++i)
        if (ZhenYingZhanBuZhenCell* c = cells[i].Get()) c->Create(row && i < row->size() ? (*row)[i] : nullptr);
}
