/*
 * Shows how a run ended and, when it is destroyed, takes the player back to the mode's entry
 * screen. Create copies the outcome out of the battle model and picks one of three displays: the
 * event copy's win count, a practice run's win count, or the coins that dropped. OnDestroyed
 * announces the close and then swaps the hub for the entry screen.
 */
#include "pvp/battlefield/panels/ZhanChangBattleResultPanel.h"

#include "battle/record/BattleModel.h"
#include "core/EventCenter.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"

template <class T>
void ZhanChangBattleResultPanelT<T>::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnShop", btnShop);
    v.Field("btnShop1", btnShop1);
    v.Field("groupWin", groupWin);
    v.Field("groupFail", groupFail);
    v.Field("groupLianXiWin", groupLianXiWin);
    v.Field("groupLianXiLose", groupLianXiLose);
    v.Field("txtLianXiWin", txtLianXiWin);
    v.Field("txtLianXiLose", txtLianXiLose);
    v.Field("txtNum", txtNum);
    v.Field("txtNum1", txtNum1);
}

template <class T>
void ZhanChangBattleResultPanelT<T>::Start() {
    BasePanel::Start();
    for (plat::GameObject* b : {btnShop.Get(), btnShop1.Get()})
        if (b) BindClick(b, "BtnClick", &ZhanChangBattleResultPanelT::BtnClick);
}

template <class T>
void ZhanChangBattleResultPanelT<T>::Create(const BattleModel& m) {
    winCamp = m.winCamp;
    param = m.param;
    dropData = m.dropData;
    const bool won = winCamp == 1;
    ScreenKit::Show(groupWin, won);
    ScreenKit::Show(groupFail, !won);
    // The event copy writes only txtNum and leaves before the drop is looked at: a won run reads
    // 12, a run lost with param 5 reads 5.
    if (T::kEventCopy) {
        ScreenKit::Text(txtNum, won ? "12" : std::to_string(param));
        return;
    }
    const bool practice = dropData.empty();
    ScreenKit::Show(groupLianXiWin, practice);
    ScreenKit::Show(groupLianXiLose, practice);
    ScreenKit::Show(txtNum, !practice);
    ScreenKit::Show(txtNum1, !practice);
    if (practice) {
        const std::string wins = won ? kWon12 : "[fff8ab]共获得[44FFD0]" + std::to_string(param) + "[fff8ab]胜";
        // Both labels get the same text, so it is right whichever result group is showing.
        ScreenKit::Text(txtLianXiWin, wins);
        ScreenKit::Text(txtLianXiLose, wins);
        return;
    }
    // "type|id|amount": only the battlefield coin (type 50) names an amount here.
    const size_t a = dropData.find('|');
    const size_t b = a == std::string::npos ? a : dropData.find('|', a + 1);
    // Only the first drop is read. For "50|0|300#..." a is 2, b is 4 and end is 8, so three
    // characters from index 5 give "300". A drop of another type, or one with fewer than two bars,
    // leaves both labels as they were.
    if (a == std::string::npos || b == std::string::npos || dropData.substr(0, a) != "50") return;
    const size_t end = dropData.find_first_of("|#", b + 1);
    const std::string amount = dropData.substr(b + 1, end == std::string::npos ? std::string::npos : end - b - 1);
    ScreenKit::Text(txtNum, amount);
    ScreenKit::Text(txtNum1, amount);
}

template <class T>
void ZhanChangBattleResultPanelT<T>::BtnClick(plat::GameObject*) {
    ScreenKit::Open(PANEL_ID::ZhanChangShopPanel);
}

// Runs however the panel goes away, so the hub cannot outlive the result of its run.
template <class T>
void ZhanChangBattleResultPanelT<T>::OnDestroyed() {
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
    ScreenKit::Close(T::kHub);
    ScreenKit::Open(T::kEntry);
    BasePanel::OnDestroyed();
}

template class ZhanChangBattleResultPanelT<ZhanChangTraits>;
template class ZhanChangBattleResultPanelT<KuangYeZhanChangTraits>;
