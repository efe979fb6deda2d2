/*
 * Puts the caller's message into its label, or does nothing without one.
 */
#include "account/role/ServerStatePanel.h"

void ServerStatePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDesc", txtDesc);
}

void ServerStatePanel::Create(const std::string& msg) {
    if (txtDesc) txtDesc->SetText(msg);
}
