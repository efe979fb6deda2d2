#pragma once
#include <vector>

#include "ui/panels/BasePanel.h"

class BossSkillRow;
struct StaticBossBattleVo;

// The boss detail popup (panel 262): the boss's skills, its rules page and the story of the hero
// that stands for it.
class BossInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(BossInfoPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const StaticBossBattleVo* row);
    void BtnClick(plat::GameObject* button);

    plat::Ref<plat::GameObject> btnClose, btnRule, btnZhuanJi;
    std::vector<plat::Ref<BossSkillRow>> skills;
    const StaticBossBattleVo* staticBossBattleVo = nullptr; // a table row

protected:
    void OnDestroyed() override;
};
