/*
 * Binds the squad widgets of a bet popup and writes the powers to their labels. Lists and
 * ShowPowers share one fixed order, so index k means the same squad in both.
 */
#include "pvp/finals/YaZhuSquads.h"

#include <string>

#include "hero/view/HeroIcon.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/widgets/UILabel.h"
#include "ui/widgets/ScreenKit.h"

// This struct is no component, so its owner has to pass its own visitor on here for the fields to
// be bound.
void YaZhuSquads::Fields(plat::FieldVisitor& v) {
    v.Field("txtZhanLi1a", txtZhanLi1a);
    v.Field("txtZhanLi1b", txtZhanLi1b);
    v.Field("txtZhanLi1c", txtZhanLi1c);
    v.Field("txtZhanLi2a", txtZhanLi2a);
    v.Field("txtZhanLi2b", txtZhanLi2b);
    v.Field("txtZhanLi2c", txtZhanLi2c);
    v.Field("heroIconLst1a", heroIconLst1a);
    v.Field("heroIconLst1b", heroIconLst1b);
    v.Field("heroIconLst1c", heroIconLst1c);
    v.Field("heroIconLst2a", heroIconLst2a);
    v.Field("heroIconLst2b", heroIconLst2b);
    v.Field("heroIconLst2c", heroIconLst2c);
}

// The pointers refer to members of this object and are valid only as long as it lives and stays in
// place.
std::array<const YaZhuSquads::Icons*, 6> YaZhuSquads::Lists() const {
    return {&heroIconLst1a, &heroIconLst1b, &heroIconLst1c, &heroIconLst2a, &heroIconLst2b, &heroIconLst2c};
}

void YaZhuSquads::ShowPowers(const std::array<int32_t, 6>& powers) const {
    // The order must match the powers: powers[3] goes to txtZhanLi2a. A longer powers array would
    // need more labels here, as the loop runs over its size.
    const plat::Ref<plat::UILabel>* labels[] = {&txtZhanLi1a, &txtZhanLi1b, &txtZhanLi1c, &txtZhanLi2a, &txtZhanLi2b, &txtZhanLi2c};
    for (size_t k = 0; k < powers.size(); ++k) ScreenKit::Text(*labels[k], std::to_string(powers[k]));
}
