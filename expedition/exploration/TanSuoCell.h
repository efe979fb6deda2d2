#pragma once
#include <cstdint>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

class HeroIcon;
class HeroVo;

// One hero slot of a squad: the hero's icon with rank and level, or the add sign; a touch picks
// a hero for an idle squad or takes one out.
class TanSuoCell : public plat::Component {
public:
    PLAT_COMPONENT(TanSuoCell)
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    // A slot of squad `groupId` showing `hero` (null: empty).
    void Create(int32_t groupId, HeroVo* hero);
    void UpdatePt();
    void Click(plat::GameObject* go);

    int32_t groupId = 0;
    int32_t index = -1;
    HeroVo* heroVo = nullptr;
    plat::Ref<HeroIcon> icon;
    plat::Ref<plat::UILabel> txtJie, txtLevel;
    plat::Ref<plat::GameObject> btnAdd, pt;
};
