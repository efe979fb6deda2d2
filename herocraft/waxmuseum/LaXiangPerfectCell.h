#pragma once
#include <functional>
#include <optional>

#include "herocraft/waxmuseum/LaXiangVo.h"
#include "platform/runtime/Component.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"

// One copy in the super museum's grid; a tap puts it into the choice or takes it out. A copy
// the bond points or the main role's level cannot take is put back at once with the reason.
class LaXiangPerfectCell : public plat::Component {
public:
    PLAT_COMPONENT(LaXiangPerfectCell)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const std::optional<LaXiangItemVo>& copy, std::function<void()> callback);
    void Show();
    void BtnClick();

    plat::Ref<plat::Widget> widget;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> spriteBg, sp_color;
    plat::Ref<plat::GameObject> selectImg, objShow;
    plat::Ref<plat::UILabel> txtName;
    std::optional<LaXiangItemVo> itemVo;
    std::function<void()> cb_Function;

protected:
    void OnDestroyed() override;
};
