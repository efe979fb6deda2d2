/*
 * Lays a text out over a fixed set of sprites; characters beyond the last sprite are not drawn.
 */
#include "battle/replay/HpNumberRow.h"

void HpNumberRow::Draw(const std::string& text, const std::vector<plat::Ref<plat::UISprite>>& nums,
                       const std::string& spName, int repeat) {
    for (size_t k = 0; k < nums.size(); ++k) {
        plat::UISprite* sp = nums[k].Get();
        if (!sp) continue;
        if (k < text.size()) {
            sp->gameObject()->SetActive(true);
            sp->SetSpriteName(spName + std::string(size_t(repeat), text[k]));
        } else {
            sp->gameObject()->SetActive(false);
        }
    }
}

void HpNumberRow::Centre(plat::GameObject* ts, const std::string& text) {
    // Sets an absolute position, so repeated calls do not add up: four characters give x = -60.
    if (ts) ts->SetLocalPosition({-kHalfDigitWidth * float(text.size()), 0, 0});
}
