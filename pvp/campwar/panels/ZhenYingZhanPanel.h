#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "core/MyDateTime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class TweenScale;
}
struct StaticZhenYingListVo;

// The base of the two camp-war hubs (battle days and finals): points, the camps' score shares,
// the pictured camp with its hero and talk bubble, the phase and its countdown, the day, the
// camp coins and the task dot. The hubs override the view steps and call the base first.
class ZhenYingZhanPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhenYingZhanPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

    virtual void BtnClick(plat::GameObject* btn);
    virtual void ShowView(const EventParam& = {});
    virtual void ShowRoleVo(const EventParam& = {});
    virtual void ShowRank(const EventParam& = {}) {}
    virtual void ShowJieDuan(const EventParam& = {});
    void UpdateTaskPoint(const EventParam& = {});
    void OnCloseTalk(const EventParam& = {});

    // The phase target of the war's current day (ms), 0 for a day without one.
    static int64_t GetTargetTime();
    // The own and the enemy share of the camps' scores, as the labels show them.
    static std::pair<std::string, std::string> Shares(int64_t own, int64_t enemy);
    // The day label of a war day: battle days and finals evenings count 1 to 3.
    static const char* DayText(int day);

    plat::Ref<plat::UITexture> imgZhenYing, imgFlag;
    plat::Ref<plat::GameObject> imgHero;
    plat::Ref<plat::UILabel> txtDay, txtJiFen, txtJiFenWoFang, txtJiFenDiFang, txtZhenYingBi, txtRank, txtTime, txtJieDuan,
        txtDesc;
    plat::Ref<plat::GameObject> btnRank, btnTask, btnShop, btnInfo;
    plat::Ref<plat::TweenScale> tweenScaleBubble;
    plat::Ref<plat::GameObject> taskPoint;

    float talkCloseTime = 5;
    int64_t targetTime = 0;
    MyDateTime tm{0, 0};
    int randomCamp = 0;
    bool talking = false;
    const StaticZhenYingListVo* staticZhenYingListVo = nullptr;

protected:
    // The scheduled close of the bubble is dropped and a new one set.
    void OpenTalk();
    void CancelClose();
    BusListeners listeners_;
};
