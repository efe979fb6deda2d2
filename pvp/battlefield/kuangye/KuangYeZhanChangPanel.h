#pragma once
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"

class KuangYeZhanChangBox;
class KuangYeZhanChangModel;

// The event copy's entry screen (418): the window's time left, the runs done with their three
// boxes, the twelve-win title, and the start or continuation of a run inside the window.
class KuangYeZhanChangPanel : public BasePanel {
public:
    PLAT_COMPONENT(KuangYeZhanChangPanel)

    // A run in progress is not done yet.
    static int RunsDone(const KuangYeZhanChangModel& m);
    // "1天03小时01分后结束" for `ms` milliseconds left; minutes round up.
    static std::string TimeLeft(int64_t ms);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void ShowView(const EventParam& = {});
    void ShowChengHao(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    void OnStarted(const EventParam& = {});
    void AutoStep(const EventParam& = {});

    std::vector<plat::Ref<KuangYeZhanChangBox>> boxes;
    plat::Ref<plat::UISprite> imgProgress;
    plat::Ref<plat::GameObject> btnLeave, btnInfo, btnGo, btnContinue, startPt;
    plat::Ref<plat::UILabel> txtTime, txtChallengeTime, txtCanZhan, txt12Win;
    plat::Ref<plat::GameObject> btnChaKanChengHao, btnLingQuChengHao, objYiLingQuChengHao, btnTest;

protected:
    void OnDestroyed() override;

private:
    bool TitleOwned() const;
    void StartRun();
    BusListeners listeners_;
    bool waitStart_ = false;
    bool autoPlay_ = false;
};
