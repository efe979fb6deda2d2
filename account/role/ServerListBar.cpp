/*
 * Hands the two halves of a ServerRowData to the row's cells; data of another type gives both
 * cells null, which hides them.
 */
#include "account/role/ServerListBar.h"

void ServerListBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cell0", cell0);
    v.Field("cell1", cell1);
}

void ServerListBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    const auto* row = std::any_cast<ServerRowData>(&data);
    if (cell0) cell0->Create(row ? row->left : nullptr);
    if (cell1) cell1->Create(row ? row->right : nullptr);
}
