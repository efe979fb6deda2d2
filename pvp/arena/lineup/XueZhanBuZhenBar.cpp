/*
 * Hands each of the four cards its hero from the row the list supplies.
 */
#include "pvp/arena/lineup/XueZhanBuZhenBar.h"

#include <memory>
#include <vector>

#include "hero/model/HeroVo.h"
#include "pvp/arena/lineup/XueZhanBuZhenCell.h"

void XueZhanBuZhenBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
    v.Field("cell3", cell3);
    v.Field("cell4", cell4);
}

void XueZhanBuZhenBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    // The pointer form of any_cast gives null for another type instead of throwing; every card
    // then gets null, as do cards past a short row's end.
    const auto* row = std::any_cast<std::vector<std::shared_ptr<HeroVo>>>(&data);
    XueZhanBuZhenCell* cells[] = {cell1.Get(), cell2.Get(), cell3.Get(), cell4.Get()};
    for (size_t i = 0; i < 4; ++i)
        if (cells[i]) cells[i]->Create(row && i < row->size() ? (*row)[i] : nullptr);
}
