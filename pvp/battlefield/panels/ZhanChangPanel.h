#pragma once
#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

// The battlefield's entry screen (370): whether the mode is open today, the entries and
// practice runs left, and the start of a run, a practice run or the way back into a run.
class ZhanChangPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhanChangPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    void StartRun(int operate);
    // Every state message: the redraw, then the run hub when a start was sent.
    void OnStarted(const EventParam& = {});

    plat::Ref<plat::GameObject> btnLeave, btnInfo, btnShop, btnGo, btnContinue, btnLianXi, shopPt, startPt, objWeiKaiShi;
    plat::Ref<plat::UILabel> txtTime, txtLianXiNum;
    int week = 0;
    bool waitStart = false; // a start was sent: the next state message opens the run hub

protected:
    void OnDestroyed() override;

private:
    void Practice();
    BusListeners listeners_;
};
