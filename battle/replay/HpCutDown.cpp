/*
 * Shows a value as one row of digit sprites: Create makes the decimal text, and HpNumberRow picks
 * the sprites and shifts the holder to match.
 */
#include "battle/replay/HpCutDown.h"

#include "battle/replay/HpNumberRow.h"
#include "platform/script/PatchHooks.h"

void HpCutDown::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("nums", nums);
    v.Field("ts", ts);
    v.Field("spName", spName);
}

void HpCutDown::Create(int32_t value_) {
    PATCH_HOOK("HpCutDown.Create", this, double(value_));
    value = value_;
    const std::string text = std::to_string(value_);
    HpNumberRow::Draw(text, nums, spName, 1);
    HpNumberRow::Centre(ts.Get(), text);
}
