#pragma once
#include <memory>
#include <optional>

#include "equip/model/EquipHeroSource.h"
#include "ui/panels/PANEL_ID.h"

class EquipVo;

// What the comparison (1051) is opened with: the hero, the piece it wears and the bag piece of
// the same slot beside it.
struct EquipInfoTwoArgs {
    static constexpr PANEL_ID panel = PANEL_ID::EquipInfoTwoPanel;
    std::optional<EquipHeroSource::Hero> hero{};
    std::shared_ptr<EquipVo> worn{};
    std::shared_ptr<EquipVo> chosen{};
};
