#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
struct StaticFeiJiChengJiuVo;

// One achievement step: icon, text and threshold, lit once reached, with the mark of the step
// in effect.
class FeiJiChengJiuBar : public plat::Component {
public:
    PLAT_COMPONENT(FeiJiChengJiuBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticFeiJiChengJiuVo* row);
    void Show();
    static bool Reached(const StaticFeiJiChengJiuVo& row);
    // The last step of the kind reached walking in table order; none when the first is not.
    static const StaticFeiJiChengJiuVo* InEffect(int32_t kind);

    const StaticFeiJiChengJiuVo* cjVo = nullptr;
    plat::Ref<plat::UISprite> icon;
    plat::Ref<plat::UILabel> txtDesc, txtChengJiu;
    plat::Ref<plat::GameObject> zzsy;
    plat::Color activeColor1, activeColor2, InactiveColor;
};
