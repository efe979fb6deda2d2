#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class TweenPosition;
class UILabel;
class UISprite;
} // namespace plat
class SelfCheckBox;
class SelectGroup;
class ShengJiSelectHero;
class XueZhanYaZhuCell;

// The blood arena (panel 1045): the points race with its zones, streak bonus, daily box,
// line-up preview and matching strip, and the two knockout tabs.
class XueZhanJJCPanel : public BasePanel {
public:
    PLAT_COMPONENT(XueZhanJJCPanel)

    static constexpr const char* kIconCell = "UI/XueZhanPanel/IconScrollCell";
    static constexpr int kBloodZoneJiFen = 800;
    static constexpr int64_t kWeekMs = 604800000LL;
    static constexpr int64_t kFreeEditMs = 1209600000LL;
    static constexpr int kAutoBattleEvent = 10000056; // a blood-arena result closed

    // The race points when the last battle was asked for (the result reads the change).
    static int lastJiFen;
    // 0 a race battle, else the round of a knockout replay; 1 until anything was asked for.
    static int NowBattleType;

    // The refusal a battle gets at `nowMs`, or empty when it may start.
    static std::string BattleRefusal(int64_t nowMs, int32_t battleTime);
    static std::string WinRateText(int32_t winTime, int32_t loseTime);
    // Whether the weekly blood-zone offer is due, from the stored time of the last one.
    static bool OfferWeekDue(const std::string& stored, int64_t nowMs);
    static bool SameWeek(const std::string& stored, int64_t nowMs);
    // The refusal of the line-up editor at `nowMs`, or empty.
    static std::string EditRefusal(int64_t nowMs, int64_t kaifuTime);
    static std::string BoxPreview(bool doubled);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    // pd 1100: one listener per event and screen, so the race's two redraws share it.
    void OnRace(const EventParam& = {});
    void ShowView(const EventParam& = {});
    void UpdateBuZhen(const EventParam& = {});
    void UpdateRedPoint(const EventParam& = {});
    void AutoBattle(const EventParam& = {});
    void TabChange(int value);
    void OnChange(int value);
    void BtnClick(plat::GameObject* obj);
    void Battle();
    void OnMoveEnd();
    void OnCallBattle(const EventParam& = {});
    void ShowConfirm();
    void CheckTip();
    void ChangeSelfAkt(int mode);

    plat::Ref<plat::GameObject> groupJiFen, groupJiFen2, group32, groupJuZhong, juzhongBg, topPoint, btmPoint;
    plat::Ref<plat::GameObject> btnEdit, btnRule, btnQuanMinRule, btnBattle, btnBox, imgBox, eftTrans, btnRanking;
    plat::Ref<plat::UILabel> txtBattle, txtTime, txtBattleNum, txtWinNum, txtJiFen, txtLianShengAdd, txtLianShengNum,
        txtWinRate, txtRewardTime, txtZhanLi0, txtZhanLi1, txtZhanLi2, txtPiPeiJiFen;
    plat::Ref<plat::GameObject> jifenpt0, jifenpt1, pt320, pt321;
    plat::Ref<plat::GameObject> groupBaoHu, groupXueZhan, groupXueZhanLianSheng, bgXueZhanBaoHu, bgXueZhanLianSheng;
    plat::Ref<plat::GameObject> imgBaoHu, imgXueZhan;
    plat::Ref<SelfCheckBox> checkAutoBattle;
    plat::Ref<SelectGroup> radioGroup;
    plat::Ref<plat::GameObject> s0, s1;
    plat::Ref<plat::GameObject> iconScroller, imgPiPeiBg;
    plat::Ref<plat::TweenPosition> tw;
    std::vector<plat::Ref<ShengJiSelectHero>> herosShouFa, herosQianPai, herosHouPai;
    plat::Ref<XueZhanYaZhuCell> xueZhanYaZhuCell;

    std::vector<int> lianShengArray;

protected:
    void OnDestroyed() override;

private:
    void SetButtonsEnabled(bool on);
    void StopMatching();
    void Layout();
    BusListeners listeners_;
};
