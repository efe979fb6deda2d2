#pragma once
#include <memory>
#include <optional>

#include "equip/model/EquipHeroSource.h"
#include "ui/panels/PANEL_ID.h"

class EquipVo;

// What the working detail (1050) is opened with: the piece, and the hero wearing it (none: a
// piece of the bag).
struct EquipInfoOneArgs {
    static constexpr PANEL_ID panel = PANEL_ID::EquipInfoOnePanel;
    std::shared_ptr<EquipVo> piece{};
    std::optional<EquipHeroSource::Hero> hero{};
};
