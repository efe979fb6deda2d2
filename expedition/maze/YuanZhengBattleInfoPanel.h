#pragma once
#include <vector>

#include "expedition/maze/MazeDialog.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"

class YuanZhengHeroCell;

// A fight node (286): the enemy line-up with its hp, both powers, the own line-up with the hp the
// run keeps, and the buttons to fight, reset, see the damage, change the line-up and collect.
class YuanZhengBattleInfoPanel : public MazeDialog {
public:
    PLAT_COMPONENT(YuanZhengBattleInfoPanel)
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Draw() override;
    using BasePanel::Show;
    void Show(const EventParam&) { Draw(); }
    void BtnClick(plat::GameObject* go);

    bool ifWeiBuZhen = false, ifDead = false, ifHurt = false, ifStart = true, ifWin = false;
    plat::Vec3 from{1, 1, 1}, to{1, 1, 1};

    plat::Ref<plat::UILabel> txtTitle, txtName, txtOwnName, txtZhanLi, txtZhanLiMe, txtTime;
    plat::Ref<plat::UITexture> headIcon;
    std::vector<plat::Ref<YuanZhengHeroCell>> heros, enemys;
    plat::Ref<plat::GameObject> btnStart, btnContinue, btnGet, btnReset, btnDamage, btnBuZhen, btnBuff, btnInfo, btnWin,
        groupInfo, buzhenPt;
    plat::Ref<plat::TweenScale> twInfo;

protected:
    void OnDestroyed() override;

private:
    void Fight();
};
