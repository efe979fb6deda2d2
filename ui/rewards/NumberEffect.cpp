/*
 * Draws a number from its decimal text, one sprite per character: 42 gives "cri_4" and "cri_2",
 * and a minus sign takes a place too.
 */
#include "ui/rewards/NumberEffect.h"

void NumberEffect::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("nums", nums);
    v.Field("spName", spName);
}

void NumberEffect::Create(long long value) {
    const std::string text = std::to_string(value);
    for (size_t i = 0; i < nums.size(); ++i)
        if (plat::UISprite* s = nums[i].Get()) s->SetSpriteName(i < text.size() ? spName + text[i] : std::string());
}
