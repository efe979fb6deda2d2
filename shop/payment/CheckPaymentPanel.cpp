#include "shop/payment/CheckPaymentPanel.h"

#include "platform/device/Clipboard.h"
#include "ui/panels/RefWidgets.h"

void CheckPaymentPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtInfo", txtInfo);
}

void CheckPaymentPanel::Create(const std::string& jsonStr) {
    SetText(txtInfo, jsonStr);
    plat::Clipboard::Current().Copy(jsonStr);
}
