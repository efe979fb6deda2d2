/*
 * Exposes objs to a field visitor, after the base component's own fields.
 */
#include "startup/ObjectContainer.h"

void ObjectContainer::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("objs", objs);
}
