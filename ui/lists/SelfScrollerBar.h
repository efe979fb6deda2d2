#pragma once
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class BoxCollider;
class Widget;
} // namespace plat

// The base of an item of the wrap-around and one-by-one lists, on the item template's root.
// The lists reuse or remake items, so Create runs each time an item shows a record.
class SelfScrollerBar : public plat::Component {
public:
    PLAT_COMPONENT(SelfScrollerBar)

    void Fields(plat::FieldVisitor& v) override;

    // Binds a record.
    virtual void Create(const EventParam& obj);
    // Raises SCROLL_BAR_CLICK on the bus with the item's own object (as a plat::ObjRef).
    virtual void BtnClick(plat::GameObject* goObj);

    plat::Ref<plat::Widget> widget;
    plat::Ref<plat::BoxCollider> boxCollider;
    // For the item classes; the lists do not use it.
    std::vector<EventParam> datas;

protected:
    void OnCreated() override;
    // Makes BtnClick the click handler of the item's own object.
    void Start() override;
};
