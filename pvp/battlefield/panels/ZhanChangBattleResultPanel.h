#pragma once
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "ui/panels/BasePanel.h"

class BattleModel;

// The end of a run: won or lost, the run's wins (no drop: practice) or the coins earned. Its
// closing ends the run's screens: the hub closes and the entry screen opens.
template <class T>
class ZhanChangBattleResultPanelT : public BasePanel {
public:
    static constexpr const char* kTypeName = "ZhanChangBattleResultPanelT";
    static constexpr const char* kWon12 = "[fff8ab]共获得[44FFD0]12[fff8ab]胜";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const BattleModel& battleModel);
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnShop, btnShop1, groupWin, groupFail, groupLianXiWin, groupLianXiLose;
    plat::Ref<plat::UILabel> txtLianXiWin, txtLianXiLose, txtNum, txtNum1;
    int32_t winCamp = 0, param = 0;
    std::string dropData;

protected:
    void OnDestroyed() override;
};
class ZhanChangBattleResultPanel : public ZhanChangBattleResultPanelT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangBattleResultPanel)
};
class KuangYeZhanChangBattleResultPanel : public ZhanChangBattleResultPanelT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangBattleResultPanel)
};
