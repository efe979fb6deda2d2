#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

struct StaticJiaYuanZhuangBanVo;

// One decoration in the decoration menu: its picture, name, footprint and free copies; a
// click puts a new piece of it on the stage in decoration mode.
class JiaYuanItemCell : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanItemCell)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticJiaYuanZhuangBanVo* row);
    void Show();
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UILabel> txtName, txtBlock, txtNum;
    plat::Ref<plat::UISprite> imgBlock;
    const StaticJiaYuanZhuangBanVo* staticZhuangBanVo = nullptr;
    int usedNum = 0;
    int allNum = 0;

protected:
    void Start() override;
};
