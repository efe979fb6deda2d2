/*
 * Fills one row of appraised pieces, cell by cell, from the bag records it is given and the static
 * table row of each. A cell with no piece is hidden, so a short row needs no separate template.
 */
#include "equip/forge/JianDingResultBar.h"

#include "equip/forge/ForgeHooks.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "equip/model/EquipTableRows.h"
#include "startup/config/StaticEquipPool.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"

void JianDingResultBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("cells", cells);
}

void JianDingResultBar::Create(const Row& row) {
    // Keeps shared ownership of the records for as long as the row shows them.
    pieces = row;
    for (size_t k = 0; k < cells.size(); ++k) {
        plat::GameObject* cell = cells[k].Get();
        if (!cell) continue;
        const std::shared_ptr<EquipVo> piece = k < row.size() ? row[k] : nullptr;
        ScreenKit::Show(cell, piece != nullptr);
        if (!piece) continue;
        // Without a table row the name is blanked, while its colour and the frame sprite stay as
        // they are in the template.
        const StaticEquipVo* staticRow = EquipTableRows::Row(*piece);
        if (auto* name = cell->Find("txtName") ? cell->Find("txtName")->GetComponent<plat::UILabel>() : nullptr) {
            name->SetText(staticRow ? staticRow->name : std::string());
            if (staticRow) name->SetColor(AITool::GetRareColor(staticRow->color));
        }
        if (auto* frame = cell->Find("bg") ? cell->Find("bg")->GetComponent<plat::UISprite>() : nullptr)
            if (staticRow) frame->SetSpriteName(AITool::GetEquipColorBg(*staticRow));
        // The tap handler holds its own shared pointer, so the detail can still open after the
        // piece has left the bag.
        BindTap(this, cell, "OpenEquipInfo", [piece] { ForgeHooks::OpenEquipInfo(piece, false); });
    }
}
