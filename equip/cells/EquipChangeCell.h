#pragma once
#include <memory>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollView.h"

class EquipVo;


// One piece of the choice grid: a tap chooses it, a press held for 0.2 s opens its detail, and
// a press that scrolled the list does neither.
class EquipChangeCell : public plat::Component {
public:
    PLAT_COMPONENT(EquipChangeCell)
    static constexpr float kHoldTime = 0.2f;

    // One grid entry: the piece, the choice callback (called with the piece) and the list.
    struct Entry {
        std::shared_ptr<EquipVo> vo;
        CallBackFunctionWithObject func;
        plat::Ref<EndlessScrollView> scroller;
    };

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<EquipVo> vo, CallBackFunctionWithObject func, EndlessScrollView* scroller);
    void Show();
    void BtnPress(plat::GameObject* go, bool down);
    void OnPressed(const EventParam& obj);

    plat::Ref<plat::UITexture> skillIcon;
    plat::Ref<plat::UILabel> txtName, txtRare, txtLevel;
    plat::Ref<plat::UISprite> bg;
    plat::Ref<plat::UITexture> imgZhuanSheng;

    CallBackFunctionWithObject func;
    std::shared_ptr<EquipVo> equipVo;
    bool pressing = false;
    plat::Vec2 lastY{};
    plat::Ref<EndlessScrollView> scroller;

protected:
    void Start() override;

private:
    plat::Vec2 Offset() const;
};
