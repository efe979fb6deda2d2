#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

struct StaticHeroVo;
struct StaticShenQiVo;

// One hero of the artifact list's grid: icon, name, grade and the artifact's badge; greyed
// when the hero is owned neither in the hero list nor as an assist.
class ShenQiHeroCell : public plat::Component {
public:
    PLAT_COMPONENT(ShenQiHeroCell)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    // None hides the cell.
    void Create(const StaticShenQiVo* row, const CallBackFunctionWithObject& callback);
    void BtnClick();

    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> color, imgBg;
    plat::Ref<plat::GameObject> yijihuo, renwuzhong, weijihuo;
    const StaticShenQiVo* staticShenQiVo = nullptr;
    const StaticHeroVo* staticHeroVo = nullptr;
    CallBackFunctionWithObject cb;

private:
    bool grey_ = false;
};
