#pragma once
#include <memory>

#include "ui/panels/BasePanel.h"

class BattleModel;

// The end of a simulated match (panel 1143): which camp won and whether the support held.
// Its close ends the fighting state of the main screen.
class MoNiZhanResultPanel : public BasePanel {
public:
    PLAT_COMPONENT(MoNiZhanResultPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const BattleModel& record);
    void ShowView();
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> groupWinLeft, groupWinRight, groupSuccess, groupFail, btnOk;
    std::shared_ptr<BattleModel> battleModel;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};
