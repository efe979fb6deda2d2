#include "home/work/JiaYuanWorkBar.h"

#include "home/work/JiaYuanWorkCell.h"
#include "platform/runtime/FieldVisitor.h"

void JiaYuanWorkBar::Fields(plat::FieldVisitor& v) {
    // "type" names the component in a template, so the building goes by another key.
    v.Field("buildType", type);
    v.Field("workCell", workCell);
}

void JiaYuanWorkBar::Start() { Show(); }

void JiaYuanWorkBar::Show() {
    for (const auto& ref : workCell)
        if (JiaYuanWorkCell* c = ref.Get()) c->Create(type);
}
