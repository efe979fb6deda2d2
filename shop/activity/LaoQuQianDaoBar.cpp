/*
 * Passes the three days of a list row on to its three cells.
 */
#include "shop/activity/LaoQuQianDaoBar.h"

#include "platform/runtime/Log.h"
#include "shop/activity/LaoQuQianDaoCell.h"
#include "shop/activity/LaoQuQianDaoPanel.h"

void LaoQuQianDaoBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cell0", cell0);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
}

void LaoQuQianDaoBar::Create(const std::any& data) {
    // The pointer form of any_cast gives null for a wrong or empty value where the reference form
    // would throw; the cells then get null and hide.
    const LaoQuGroup* g = std::any_cast<LaoQuGroup>(&data);
    if (!g) plat::Log::Error("LaoQuQianDaoBar: a row without its days");
    const plat::Ref<LaoQuQianDaoCell>* cells[] = {&cell0, &cell1, &cell2};
    for (size_t i = 0; i < 3; ++i)
        if (LaoQuQianDaoCell* c = cells[i]->Get()) c->Create(g ? (*g)[i] : nullptr);
}
