#pragma once
#include <vector>

#include "platform/runtime/GameObject.h"
#include "ui/lists/EndlessScrollerBar.h"

class ZhanChangShopCell;
struct StaticShopVo;

// One row of the coin shop: up to three offers; a place without a shop row stays hidden.
class ZhanChangShopBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ZhanChangShopBar)
    using Row = std::vector<const StaticShopVo*>;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    std::vector<plat::Ref<ZhanChangShopCell>> cells;
    Row data;
};
