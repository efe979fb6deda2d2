/*
 * Lays the given pieces out as rows of five for the scroll list; Create stores pieces and
 * callback, and ShowView rebuilds the rows.
 */
#include "equip/cells/NormalEquipSelectPanel.h"

#include "equip/cells/EquipChangeBar.h"
#include "platform/runtime/FieldVisitor.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/text/EquipVo.h"

void NormalEquipSelectPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scrollView", scrollView);
}

void NormalEquipSelectPanel::Create(std::vector<std::shared_ptr<EquipVo>> equips, CallBackFunctionWithObject f) {
    cells = std::move(equips);
    cb = std::move(f);
    ShowView();
}

void NormalEquipSelectPanel::ShowView() {
    EndlessScrollView* list = scrollView.Get();
    if (!list) return;
    list->Remove();
    // Rounds up, then applies the minimum: 12 pieces need 3 rows but get 8, 41 pieces get 9.
    const size_t rows = std::max<size_t>(kMinRows, (cells.size() + kPerRow - 1) / kPerRow);
    for (size_t r = 0; r < rows; ++r) {
        EquipChangeBar::Row row(kPerRow);
        for (size_t k = 0; k < size_t(kPerRow); ++k) {
            const size_t i = r * kPerRow + k;
            // Positions past the last piece stay absent and become empty cells.
            if (i < cells.size()) row[k] = EquipChangeCell::Entry{cells[i], cb, plat::Ref<EndlessScrollView>(list)};
        }
        list->AddChild(kBarPath, row);
    }
    list->Init();
}
