/*
 * Lays out the item picker's entries in rows and hands each row to the scroll list. Create keeps
 * the entries and redraws; rows share them by pointer.
 */
#include "herocraft/waxmuseum/NormalSelectItemPanel.h"

#include "herocraft/waxmuseum/NormalSelectItemBar.h"
#include "hub/bag/PackageVo.h"
#include "ui/lists/EndlessScrollView.h"

void NormalSelectItemPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
}

void NormalSelectItemPanel::Create(std::vector<std::shared_ptr<PackageVo>> entries) {
    cells = std::move(entries);
    ShowView();
}

void NormalSelectItemPanel::ShowView() {
    EndlessScrollView* list = scroller.Get();
    if (!list) return;
    list->Remove();
    // 41 entries need 9 rows, while 40 or fewer, even none, give 8.
    const size_t rows = std::max<size_t>(kMinRows, (cells.size() + kPerRow - 1) / kPerRow);
    for (size_t r = 0; r < rows; ++r) {
        // Starts with kPerRow null places, so the last row keeps its full width when entries run
        // out.
        NormalSelectItemBar::Row row(kPerRow);
        for (size_t k = 0; k < size_t(kPerRow); ++k)
            if (const size_t j = r * kPerRow + k; j < cells.size()) row[k] = cells[j];
        list->AddChild(kBarTemplate, std::any(row));
    }
    list->Init();
}
