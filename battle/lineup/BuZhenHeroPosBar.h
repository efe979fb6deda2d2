#pragma once
#include <any>
#include <cstdint>

#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/lists/EndlessScrollerBar.h"

// One filter tab of the line-up editor (-1 all heroes, 0, 1, 3, 4 one `zhongzu` each, -2 an
// empty spacer); a tap calls the tab's callback with its position along the strip.
class BuZhenHeroPosBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(BuZhenHeroPosBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;
    // Shows the selected look when `chosen` is this tab's value.
    void SetSelect(int32_t chosen);

    int32_t pos = -1;
    plat::Ref<plat::GameObject> container;
    plat::Ref<plat::GameObject> imgSelect, imgUnSelect;
    plat::Ref<plat::UISprite> imgSprite, imgSpriteNS;
    plat::Ref<plat::UILabel> txtName;
    CallBackFunctionWithObject callback;
};
