#pragma once
#include <memory>
#include <string>

#include "platform/runtime/Component.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
struct StaticSkillVo;

// One skill row of the template hero info panel (and of the boss info panel): icon, name and
// the level-1 description, or a row described by a text.
class HeroInfoSkillBar : public plat::Component {
public:
    PLAT_COMPONENT(HeroInfoSkillBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticSkillVo* skillVo);
    // "icon|name|description|trigger type"; the description is shown as it stands.
    void CreateInfo(const std::string& info);
    void Show();

    plat::Ref<plat::UITexture> skillIcon;
    plat::Ref<plat::UILabel> txtName, txtDesc;
    plat::Ref<plat::GameObject> imgBeidong;
    const StaticSkillVo* skillVo = nullptr;
    bool bl2 = false;

private:
    std::shared_ptr<StaticSkillVo> ownRow_; // the row made from a text
};
