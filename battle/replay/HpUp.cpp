/*
 * Shows a value through HpNumberRow: the same decimal text picks the digit sprites and sets the
 * holder's shift, so both follow its length.
 */
#include "battle/replay/HpUp.h"

#include "battle/replay/HpNumberRow.h"
#include "platform/script/PatchHooks.h"

void HpUp::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("nums", nums);
    v.Field("ts", ts);
    v.Field("spName", spName);
}

void HpUp::Create(int32_t value_) {
    PATCH_HOOK("HpUp.Create", this, double(value_));
    value = value_;
    const std::string text = std::to_string(value_);
    HpNumberRow::Draw(text, nums, spName, 1);
    HpNumberRow::Centre(ts.Get(), text);
}
