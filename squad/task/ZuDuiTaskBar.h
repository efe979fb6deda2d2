#pragma once
#include <vector>

#include "platform/widgets/UILabel.h"
#include "squad/model/ZuDuiModel.h"
#include "ui/lists/EndlessScrollerBar.h"

class DropItem;
class HeroIcon;
struct StaticZuDuiTaskVo;

// One bounty task of the board: its reward, heroes, damage preview and countdown, or a
// proposal of the one-click assignment on a waiting task.
class ZuDuiTaskBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ZuDuiTaskBar)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const std::any& data) override;
    void Show();
    void AddShow();
    void BtnClick(plat::GameObject* goObj) override;
    void Update() override;

    ZuDuiTaskVo taskVo;
    const StaticZuDuiTaskVo* staticTaskVo = nullptr;
    bool ifUpdate = false;
    plat::Ref<DropItem> drop;
    std::vector<plat::Ref<HeroIcon>> heros;
    plat::Ref<plat::UILabel> txtTaskName, txtMyDamage, txtTeamDamage, txtProgress;
    plat::Ref<plat::GameObject> btnPaiQian, btnLingQu, imgYiLingQu, imgJingXingZhong;
};
