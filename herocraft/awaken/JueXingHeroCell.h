#pragma once
#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class HeroVo;
struct StaticHeroVo;
struct StaticJueXingVo;

// One hero of the awakening list's grid: icon, grade, name and state marker, drawn grey when
// no copy is owned.
class JueXingHeroCell : public plat::Component {
public:
    PLAT_COMPONENT(JueXingHeroCell)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    // None hides the cell.
    void Create(const StaticJueXingVo* row);
    void BtnClick();

    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> color;
    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::GameObject> renwuzhong, yijuexing, weijuexing, weihuode;
    const StaticJueXingVo* staticJueXingVo = nullptr;
    const StaticHeroVo* staticHeroVo = nullptr;
    std::shared_ptr<HeroVo> heroVo;

private:
    bool grey_ = false;
};
