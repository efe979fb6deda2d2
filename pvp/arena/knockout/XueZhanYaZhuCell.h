#pragma once
#include <cstdint>
#include <string>

#include "core/BusListeners.h"
#include "core/MyDateTime.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Object.h"

namespace plat {
class UILabel;
} // namespace plat
class SelectGroup;
class XueZhanModel;
class XueZhanYaZhu2Cell;
class XueZhanYaZhu32Cell;
class XueZhanYaZhu4Cell;

// The knockout tab inside the blood arena screen, for this server's bracket or the all-server
// one: the latest round's page, the countdown to the next bet moment, and the refetches when a
// round's fights start.
class XueZhanYaZhuCell : public plat::Component {
public:
    PLAT_COMPONENT(XueZhanYaZhuCell)

    // The all-server band of a role level: "40-59", or "40级开放" below 40.
    static std::string LevelBand(int level);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

    void UpdateData(int type);
    void Redraw(const EventParam& = {});
    void UpdateMailPoint(const EventParam& = {});
    void TabChange(int value);
    void BtnClick(plat::GameObject* obj);
    void FirstFollowUp(const EventParam& = {});
    void SecondFollowUp(const EventParam& = {});

    plat::Ref<plat::GameObject> groupCountDown, groupView, group32, group16, group8, group4, group2;
    plat::Ref<plat::UILabel> txtCountDown, imgTimeBg, txtTitle, txtLevel;
    plat::Ref<XueZhanYaZhu32Cell> cell32;
    plat::Ref<XueZhanYaZhu4Cell> cell4;
    plat::Ref<XueZhanYaZhu2Cell> cell2;
    plat::Ref<SelectGroup> radioGroup, radioGroup2;
    plat::Ref<plat::GameObject> btnZhongLan, btnReward, pt, btnQuanMingRule;

    int nowType = 0;
    XueZhanModel* nowXueZhanModel = nullptr; // owned by the player data
    int nowSelect = 0;
    bool firstInit = true;
    int64_t startTime = 0, yazhuStartTime = 0, yazhuEndTime = 0, matchStartTime = 0;
    MyDateTime tempTime{0, 0};
    bool ifUpdate = false;
    bool ifFlesh = false;

private:
    void HidePages();
    void ApplyTab();
    BusListeners listeners_;
    int64_t fleshFor_ = 0; // the fight time the follow-ups were scheduled for
};
