/*
 * Shows nothing by itself: whoever opens the panel must call Create with the text afterwards.
 */
#include "shop/payment/CheckPaymentPanel.h"

#include "platform/device/Clipboard.h"
#include "ui/widgets/ScreenKit.h"

void CheckPaymentPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtInfo", txtInfo);
}

void CheckPaymentPanel::Create(const std::string& jsonStr) {
    ScreenKit::Text(txtInfo, jsonStr);
    plat::Clipboard::Current().Copy(jsonStr);
}
