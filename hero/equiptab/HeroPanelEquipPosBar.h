#pragma once
#include <any>
#include <string>

#include "core/CallBack.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UISprite;
} // namespace plat

// An entry of the equipment tab's slot filter strip: a slot (1 to 8), all slots (-1) or a
// blank spacer (0).
class HeroPanelEquipPosBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(HeroPanelEquipPosBar)

    void Fields(plat::FieldVisitor& v) override;
    // A SelectDataCallBack.
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;
    void SetSelect(int nowPos);

    int pos = -1;
    CallBackFunctionWithObject callback;
    plat::Ref<plat::GameObject> container, imgSelect, imgUnSelect;
    plat::Ref<plat::UISprite> imgSprite, imgSpriteNS;
};
