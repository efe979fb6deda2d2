#pragma once
#include <memory>

#include "platform/runtime/Component.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
} // namespace plat
class HeroVo;
struct SkillVo;

// One fighting slot of the main role: three active (type 1) and two passive (type 2). Tapping a
// filled slot takes its skill out.
class MainRoleSkill : public plat::Component {
public:
    PLAT_COMPONENT(MainRoleSkill)

    void Fields(plat::FieldVisitor& v) override;
    void Create(int tp, int p, std::shared_ptr<HeroVo> hero);
    void Show();
    void Click();

    int chufaType = 1;
    int pos = 0;
    std::shared_ptr<SkillVo> skillVo;
    std::shared_ptr<HeroVo> nowHeroVo;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UILabel> txtName, txtRate;
    plat::Ref<plat::UISprite> imgType;

protected:
    void Start() override;
};
