#pragma once
#include <functional>
#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"

class EquipVo;
struct StaticEquipVo;

// An equipment icon in piece lists: icon, name, levels, new badge, lock markers and frame.
class EquipCell : public plat::Component {
public:
    PLAT_COMPONENT(EquipCell)

    // The wardrobe editor owns the hero group the icons fly to; it fills this when it registers.
    static std::function<void(EquipCell& cell)> flyHook;

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<EquipVo> vo);
    void Show();
    // A worn piece flies to the wardrobe editor's hero group while that editor is open.
    void ShowFly();

    plat::Ref<plat::UITexture> skillIcon;
    plat::Ref<plat::UILabel> txtName, txtLevel, zhuangdeng;
    plat::Ref<plat::GameObject> groupNew, imgSuo, imgStrengSuo;
    plat::Ref<plat::UISprite> bg;
    plat::Ref<plat::UITexture> imgZhuanSheng;
    plat::Ref<plat::Widget> container;

    std::shared_ptr<EquipVo> equipVo;
    bool fly = false;
    const StaticEquipVo* staticEquipVo = nullptr;
};
