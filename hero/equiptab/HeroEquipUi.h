#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"

#include "platform/runtime/Math.h"

class EquipVo;
class HeroVo;
struct StaticEquipVo;

// What the hero's equipment screens need of the equipment feature's panels, which they open by
// id: the detail panel (1050) and the compare panel (1051) take their pieces through these
// slots, filled by the feature that owns them. Empty slots open the panel and hand it nothing.
struct HeroEquipHooks {
    Hook<void(HeroVo* hero, std::shared_ptr<EquipVo> piece, bool bagView)> openInfoOne;
    Hook<void(HeroVo& hero, std::shared_ptr<EquipVo> worn, std::shared_ptr<EquipVo> chosen)> openInfoTwo;
    static HeroEquipHooks hooks;
};

// Lookups shared by the equipment tab and its panels.
class HeroEquipUi {
public:
    static const StaticEquipVo* Row(const EquipVo& piece);
    // The table slot of a piece (warePos), 0 without a row.
    static int WarePos(const EquipVo& piece);
    static int WareType(const EquipVo& piece);
    // The worn piece of a slot kind; main hand (7) and two-handed (9) count as one.
    static std::shared_ptr<EquipVo> WornOfType(const HeroVo& hero, int wareType);
    // A click on a piece of a list: the compare panel when the hero wears that kind, else the
    // detail panel.
    static void OpenPiece(const std::shared_ptr<HeroVo>& hero, const std::shared_ptr<EquipVo>& piece);
    // Rows of `perRow` cells for n pieces: max(4, ceil(n / perRow) + 1).
    static int RowCount(size_t n, int perRow);
    // Ordered best first, equal pieces keeping their order.
    static void Sort(std::vector<std::shared_ptr<EquipVo>>& pieces);
    static bool Before(const EquipVo& a, const EquipVo& b);
    // A bag change into an ordered list: removed pieces (by index) leave; each added piece goes
    // in before the first piece it sorts ahead of; the rest, sorted, go at the end. The pieces
    // already listed keep their order.
    static void Merge(std::vector<std::shared_ptr<EquipVo>>& all, const std::vector<std::shared_ptr<EquipVo>>& added,
                      const std::vector<std::shared_ptr<EquipVo>>& removed);
};
