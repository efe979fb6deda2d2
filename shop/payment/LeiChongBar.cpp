/*
 * Fills two cells from a pair that arrives as std::any, and hides what the pair does not cover.
 */
#include "shop/payment/LeiChongBar.h"

#include "platform/runtime/Log.h"
#include "shop/payment/LeiChongCell.h"

void LeiChongBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cell0", cell0);
    v.Field("cell1", cell1);
}

void LeiChongBar::Create(const std::any& data) {
    LeiChongCell* first = cell0.Get();
    LeiChongCell* second = cell1.Get();
    // Both hide first, so a reused bar shows nothing of its former pair, even after the early
    // return.
    if (first) first->gameObject()->SetActive(false);
    if (second) second->gameObject()->SetActive(false);
    const LeiChongPair* pair = std::any_cast<LeiChongPair>(&data);
    if (!pair || pair->empty()) {
        plat::Log::Error("LeiChongBar: a bar without entries");
        return;
    }
    auto show = [](LeiChongCell* cell, const StaticActiveVo* row) {
        if (!cell) return;
        cell->gameObject()->SetActive(true);
        cell->Create(row);
    };
    // A single entry is drawn as locked.
    if (pair->size() == 1) return show(first, nullptr);
    show(first, (*pair)[0].row);
    // A null row alone still shows a locked cell; only `empty` keeps it hidden.
    if (!(*pair)[1].empty) show(second, (*pair)[1].row);
}
