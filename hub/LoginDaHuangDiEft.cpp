/*
 * Puts the given role name into the banner's label; an unset label is skipped.
 */
#include "hub/LoginDaHuangDiEft.h"

#include "platform/widgets/UILabel.h"

void LoginDaHuangDiEft::Fields(plat::FieldVisitor& v) { v.Field("txtName", txtName); }

void LoginDaHuangDiEft::Create(const std::string& roleName) {
    if (txtName) txtName->SetText("大皇帝[" + roleName + "]上线了");
}
