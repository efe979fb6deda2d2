#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"

struct StaticEnemyInfoVo;

// An enemy of the catalogue; a tap opens its info (2012).
class HeroTuJianEnemyCell : public plat::Component {
public:
    PLAT_COMPONENT(HeroTuJianEnemyCell)

    void Fields(plat::FieldVisitor& v) override;
    // nullptr hides the cell.
    void Create(const StaticEnemyInfoVo* staticEnemyInfoVo);
    void BtnClick(plat::GameObject* goObj);

    const StaticEnemyInfoVo* staticEnemyInfoVo = nullptr;
    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::UITexture> icon;

protected:
    void Start() override;
};
