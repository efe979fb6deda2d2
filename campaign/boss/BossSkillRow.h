#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
struct BossSkillInfo;

// One skill of a boss in its detail popup: icon, name and description.
class BossSkillRow : public plat::Component {
public:
    PLAT_COMPONENT(BossSkillRow)

    void Fields(plat::FieldVisitor& v) override;
    void Show(const BossSkillInfo& info);

    plat::Ref<plat::UITexture> imgIcon;
    plat::Ref<plat::UILabel> txtName, txtDesc;
};
