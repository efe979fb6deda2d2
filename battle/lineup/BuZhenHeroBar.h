#pragma once
#include <any>
#include <memory>

#include "platform/runtime/GameObject.h"
#include "ui/lists/EndlessScrollerBar.h"

class BuZhenHeroCell;

// One row of four hero cards in the line-up editor's list; a tap beside the cards does nothing.
class BuZhenHeroBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(BuZhenHeroBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<BuZhenHeroCell> cell1, cell2, cell3, cell4;

protected:
    void Start() override {}
};
