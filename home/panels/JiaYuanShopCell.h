#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

struct StaticJiaYuanZhuangBanVo;

// One piece in the home shop: picture, name, price, footprint and owned copies; buy opens the
// buy dialog with it.
class JiaYuanShopCell : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanShopCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticJiaYuanZhuangBanVo* row);
    void ShowView();
    virtual void BtnClick(plat::GameObject* btn);
    // A purchase of `count` pieces at once, without the dialog.
    void OnConfirm(int count);

    const StaticJiaYuanZhuangBanVo* staticZhuangBanVo = nullptr;
    plat::Ref<plat::UITexture> iconHead;
    plat::Ref<plat::UILabel> txtName, txtPrice, txtBlock, txtHave;
    plat::Ref<plat::UISprite> imgBlock;
    plat::Ref<plat::GameObject> btnBuy;

protected:
    void Start() override;
    void Hook(plat::GameObject* btn);
};
