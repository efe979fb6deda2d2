#pragma once
#include <any>

#include "platform/runtime/GameObject.h"
#include "ui/lists/EndlessScrollerBar.h"

class XueZhanBuZhenCell;

// One row of four hero cards in the blood arena editor's list.
class XueZhanBuZhenBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(XueZhanBuZhenBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<XueZhanBuZhenCell> cell1, cell2, cell3, cell4;

protected:
    // A tap beside the cards does nothing.
    void Start() override {}
};
