#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

// The base of a cell of the self-made drag list. The list reuses a few cells for many records:
// a cell learns its record only through Create, again each time it is reused. Remove may run
// twice for one cell (the list calls it, then the cell's destruction does), so teardowns must
// tolerate that.
class SelfScrollBar : public plat::Component {
public:
    PLAT_COMPONENT(SelfScrollBar)

    void Fields(plat::FieldVisitor& v) override;

    // Raises SCROLL_BAR_CLICK on the bus with the cell's own object (as a plat::ObjRef).
    virtual void BtnClick(plat::GameObject* goObj);
    virtual void Create(const EventParam& obj);
    virtual void Remove();

    // The drag list this cell belongs to; 0 until the list sets it.
    int Group = 0;

protected:
    // Makes BtnClick the click handler of the cell's own object.
    void Start() override;
    void OnDestroyed() override;
};
