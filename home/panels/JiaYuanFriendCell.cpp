/*
 * Hands this row's widget references to the field visitor, after those of the list row base.
 */
#include "home/panels/JiaYuanFriendCell.h"

#include "platform/runtime/FieldVisitor.h"

void JiaYuanFriendCell::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("imgHead", imgHead);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("stars", stars);
    v.Field("btnBaiFang", btnBaiFang);
}
