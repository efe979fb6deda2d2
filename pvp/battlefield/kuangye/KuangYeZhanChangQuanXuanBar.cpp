/*
 * Unpacks one list row and hands each of its two cells a hero pointer or null.
 */
#include "pvp/battlefield/kuangye/KuangYeZhanChangQuanXuanBar.h"

#include "pvp/battlefield/kuangye/KuangYeZhanChangQuanXuanCell.h"

void KuangYeZhanChangQuanXuanBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("cell0", cell0);
    v.Field("cell1", cell1);
}

void KuangYeZhanChangQuanXuanBar::Create(const std::any& obj) {
    EndlessScrollerBar::Create(obj);
    // The pointer form of any_cast gives null for any other payload type, so both cells then get
    // null instead of an exception.
    const Row* row = std::any_cast<Row>(&obj);
    const StaticHeroVo* first = row && !row->empty() ? (*row)[0] : nullptr;
    const StaticHeroVo* second = row && row->size() > 1 ? (*row)[1] : nullptr;
    if (KuangYeZhanChangQuanXuanCell* c = cell0.Get()) c->Create(first);
    if (KuangYeZhanChangQuanXuanCell* c = cell1.Get()) c->Create(second);
}
