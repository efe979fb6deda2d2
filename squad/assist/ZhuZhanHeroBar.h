#pragma once
#include <vector>

#include "ui/lists/EndlessScrollerBar.h"

class ZhuZhanHeroCell;

// A row of five places of the slot picker.
class ZhuZhanHeroBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ZhuZhanHeroBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    std::vector<plat::Ref<ZhuZhanHeroCell>> cells;
};
