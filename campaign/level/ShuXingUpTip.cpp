/*
 * Shows one attribute's name and its rise, and rolls the number for a short time after Create.
 * Create stores the target and restarts the clock. Update then redraws the number each frame until
 * the roll time is over.
 */
#include "campaign/level/ShuXingUpTip.h"

#include <string>

#include "campaign/level/RollingNumber.h"
#include "platform/runtime/Runtime.h"
#include "platform/script/PatchHooks.h"
#include "ui/text/AITool.h"

void ShuXingUpTip::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtShuXing", txtShuXing);
    v.Field("txtNumber", txtNumber);
    v.Field("bg", bg);
}

void ShuXingUpTip::Create(int32_t attType_, int32_t addValue_, bool showBg) {
    PATCH_HOOK("ShuXingUpTip.Create", this, double(attType_), double(addValue_), showBg);
    if (txtShuXing) txtShuXing->SetText(AITool::GetAttributeDesc(attType_));
    UpdateValue(attType_, addValue_);
    attType = attType_;
    addValue = addValue_;
    if (bg) bg->SetActive(showBg);
    nowSpeedIndex = 0;
    // Clock and flag are both reset, so the same tip can be filled again.
    ifUpdate = true;
}

void ShuXingUpTip::UpdateValue(int32_t type, int32_t value) {
    // These three attribute types are shown as rates: a value of 5 reads "+5%" for type 12 and
    // "+5" for type 13.
    const bool percent = type == 12 || type == 26 || type == 37;
    if (txtNumber) txtNumber->SetText("+" + std::to_string(value) + (percent ? "%" : ""));
}

void ShuXingUpTip::Update() {
    if (!ifUpdate) return;
    plat::Runtime* rt = plat::Runtime::Current();
    nowSpeedIndex += rt ? float(rt->clock().deltaTime) : 0.f;
    UpdateValue(attType, RollingNumber::At(addValue, nowSpeedIndex));
    // Checked after the text is set: at this time RollingNumber::At returns addValue itself, so
    // the last text written is the true one.
    if (nowSpeedIndex >= RollingNumber::kRollTime) ifUpdate = false;
}
