#pragma once
#include <any>
#include <array>

#include "platform/runtime/GameObject.h"
#include "ui/lists/EndlessScrollerBar.h"

class ZhenYingZhanBuZhenCell;

// One row of six hero cards in the camp-war editor's list; only the cards answer taps.
class ZhenYingZhanBuZhenBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ZhenYingZhanBuZhenBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    std::array<plat::Ref<ZhenYingZhanBuZhenCell>, 6> cells;

protected:
    void Start() override {}
};
