#include "account/realname/FangChenMiHelper.h"

FangChenMiHelper* FangChenMiHelper::instance = nullptr;

FangChenMiHelper::FangChenMiHelper() {
    if (!instance) instance = this;
}
FangChenMiHelper::~FangChenMiHelper() {
    if (instance == this) instance = nullptr;
}

void FangChenMiHelper::CheckRealName(const CallBackFunctionWithObject& callback, int) {
    if (callback) callback(EventParam{});
}
void FangChenMiHelper::SetAge(int) {}
void FangChenMiHelper::KickOut() {}
