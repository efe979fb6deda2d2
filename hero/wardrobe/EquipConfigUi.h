#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"

class EquipSaveVo;
class EquipVo;
class EquipConfigBodyCell;
class HeroModel;
class HeroVo;

// What both wardrobe screens read alike: the hero bound to a configuration, the name shown for
// it, and the eight body cells filled from a list of pieces.
class EquipConfigUi {
public:
    static HeroModel* Heroes();
    static std::shared_ptr<HeroVo> BoundHero(int32_t pageIndex);
    // The role's name for the main character, else the hero row's name.
    static std::string WearerName(const HeroVo& hero);
    // The race background of a hero ("" without a row).
    static std::string RaceBg(const HeroVo& hero);
    // Clears the cells, then shows each piece in the cell of its row's position. A piece without
    // a row, or with a position outside 1..8, is logged and left out. Locks the off hand behind a
    // two-handed main hand.
    static void FillBody(const std::vector<plat::Ref<EquipConfigBodyCell>>& cells,
                         const std::shared_ptr<EquipSaveVo>& save,
                         const std::vector<std::shared_ptr<EquipVo>>& equips, bool showQiangHua);
};
