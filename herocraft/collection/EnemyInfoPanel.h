#pragma once
#include <vector>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

class SpineHeroView;
struct StaticEnemyInfoVo;

// An enemy's figure, name and skill (2012); with a list, arrows step through it.
class EnemyInfoPanel : public BasePanel {
public:
    PLAT_COMPONENT(EnemyInfoPanel)

    void Fields(plat::FieldVisitor& v) override;
    void ClosePanel() override;

    void Create(const StaticEnemyInfoVo* staticEnemyVo, std::vector<const StaticEnemyInfoVo*> enemyList);
    void ShowView();
    void OnLeft(plat::GameObject* go);
    void OnRight(plat::GameObject* go);

    const StaticEnemyInfoVo* staticEnemyVo = nullptr;
    std::vector<const StaticEnemyInfoVo*> enemyList;
    plat::Ref<SpineHeroView> heroView;
    plat::Ref<plat::GameObject> groupHero, btnHeroLeft, btnHeroRight;
    plat::Ref<plat::UILabel> txtName, txtSkillName, txtSkillDesc;
    plat::Ref<plat::UITexture> skillIcon;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Step(int by);
};
