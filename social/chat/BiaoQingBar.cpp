/*
 * Passes one row record from the scroll list to the row's three emoji cells.
 */
#include "social/chat/BiaoQingBar.h"

#include "platform/runtime/Log.h"
#include "social/chat/BiaoQingCell.h"

void BiaoQingBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("biaoQingCell0", biaoQingCell0);
    v.Field("biaoQingCell1", biaoQingCell1);
    v.Field("biaoQingCell2", biaoQingCell2);
}

void BiaoQingBar::Create(const std::any& data) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing.
    const auto* row = std::any_cast<BiaoQingRow>(&data);
    if (!row) {
        plat::Log::Error("BiaoQingBar: a row without its emoji; left as it was");
        return;
    }
    const std::array<BiaoQingCell*, 3> cells{biaoQingCell0.Get(), biaoQingCell1.Get(), biaoQingCell2.Get()};
    // Empty places are passed on as null too, which hides a cell that showed an emoji before.
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i]) cells[i]->Create(row->vos[i], row->cb);
}
