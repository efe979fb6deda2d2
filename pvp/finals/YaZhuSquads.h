#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/runtime/GameObject.h"

namespace plat {
class FieldVisitor;
class UILabel;
} // namespace plat
class HeroIcon;

// Both sides' three squads on a finals bet popup of the camp war and the plane war: a list of
// hero icons and a power label per squad, side 1's squads a, b, c and then side 2's.
struct YaZhuSquads {
    using Icons = std::vector<plat::Ref<HeroIcon>>;

    void Fields(plat::FieldVisitor& v);
    // In the order heroIconLst1a .. heroIconLst1c, heroIconLst2a .. heroIconLst2c.
    std::array<const Icons*, 6> Lists() const;
    // The six powers (zl11, zl12, zl13, zl21, zl22, zl23) as plain numbers.
    void ShowPowers(const std::array<int32_t, 6>& powers) const;

    Icons heroIconLst1a, heroIconLst1b, heroIconLst1c, heroIconLst2a, heroIconLst2b, heroIconLst2c;
    plat::Ref<plat::UILabel> txtZhanLi1a, txtZhanLi1b, txtZhanLi1c, txtZhanLi2a, txtZhanLi2b, txtZhanLi2c;
};
