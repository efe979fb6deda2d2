/*
 * Gives the sprite its new name once; an unset sp is skipped.
 */
#include "preview/TestCs.h"

void TestCs::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("sp", sp);
}

void TestCs::Start() {
    if (sp) sp->SetSpriteName("duishouxinxitiao");
}
