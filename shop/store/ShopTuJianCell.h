#pragma once
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

class DropItem;
class EndlessScrollView;

// One piece of the catalogue. Browsing: a tap opens the equipment tip. Picking: a press held
// 0.3 s opens the tip, a shorter one picks the piece, and a press that dragged the list does
// nothing.
class ShopTuJianCell : public plat::Component {
public:
    PLAT_COMPONENT(ShopTuJianCell)
    static constexpr float kHoldSeconds = 0.3f;
    static constexpr int kDragSlack = 5;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::string& str, CallBackFunctionWithObject func, EventParam param, EndlessScrollView* scroller);
    void Pressed(plat::GameObject* obj, bool down);
    void OnPressed(const EventParam& = {});
    void BtnClick(plat::GameObject* obj);
    int32_t EquipId() const;

    plat::Ref<DropItem> dropItem;
    std::string str;
    CallBackFunctionWithObject func;
    EventParam param;
    plat::Ref<EndlessScrollView> scroller;
    bool pressing = false;
    int lastY = 0;

protected:
    void OnDestroyed() override;

private:
    int ListY() const;
    void OpenTip() const;
};
