#pragma once
#include "core/CallBack.h"
#include "ui/rewards/GetRewardPanel.h"

// The lottery's several-prize result (1345): the reward panel's merged rows, the best figure's
// row first, and continuous drawing: with it chosen and 500 coins or more, a 3-second count-down
// sends the next draw and closes the panel, so that the next result opens a fresh one.
class LaXiangGetRewardPanel : public GetRewardPanel {
public:
    PLAT_COMPONENT(LaXiangGetRewardPanel)

    void Fields(plat::FieldVisitor& v) override;
    void OnCreated() override;
    void Start() override;
    void Update() override;
    void Remove() override;

    void ShowView();
    void DelayCallBack();
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnStop, btnChouQu, btnSure;
    plat::Ref<plat::UILabel> txtChouQu;
    double second = 3;
    bool isDaoJiShi = false;
    bool IsCheckLaXiangChouJiangPanel = false;

private:
    void SendAndClose();
    TimeLineCall delay_;
};
