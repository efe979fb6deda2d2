#pragma once
#include "expedition/maze/YuanZhengModel.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

struct StaticYuanZhengBuffVo;

// One maze effect: its picture, a frame by kind, its text and, for stacking effects, the count.
class YuanZhengBuffIcon : public plat::Component {
public:
    PLAT_COMPONENT(YuanZhengBuffIcon)
    void Fields(plat::FieldVisitor& v) override;

    // None hides the icon.
    void Create(const YuanZhengEftVo* buff);
    void Show();
    void CreateStatic(const StaticYuanZhengBuffVo* row);
    static const char* Frame(int type);

    YuanZhengEftVo buffVo;
    const StaticYuanZhengBuffVo* staticVo = nullptr;
    plat::Ref<plat::UITexture> imgIcon;
    plat::Ref<plat::UISprite> imgdi;
    plat::Ref<plat::UILabel> txtDesc, txtRound;

private:
    void Draw();
};
