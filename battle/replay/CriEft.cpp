/*
 * Turns the value into decimal text once, so that both digit layers and the holder's shift agree
 * on its length.
 */
#include "battle/replay/CriEft.h"

#include "battle/replay/HpNumberRow.h"
#include "platform/script/PatchHooks.h"

void CriEft::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("nums", nums);
    v.Field("nums1", nums1);
    v.Field("ts", ts);
    v.Field("spName", spName);
}

void CriEft::Create(int32_t value_) {
    PATCH_HOOK("CriEft.Create", this, double(value_));
    value = value_;
    const std::string text = std::to_string(value_);
    HpNumberRow::Draw(text, nums, spName, 1);
    // A 7 asks for "shanghai77" here under the default spName, "shanghai7" above.
    HpNumberRow::Draw(text, nums1, spName, 2);
    HpNumberRow::Centre(ts.Get(), text);
}
