/*
 * Adds the tab's mark, widget and two labels to SelectBtn's fields.
 */
#include "account/role/ServerTabBar.h"

void ServerTabBar::Fields(plat::FieldVisitor& v) {
    SelectBtn::Fields(v);
    v.Field("objNew", objNew);
    v.Field("widget", widget);
    v.Field("txt", txt);
    v.Field("txt1", txt1);
}
