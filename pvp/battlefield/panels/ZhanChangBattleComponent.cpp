/*
 * Carries a battle from the chosen line-up to the closing of its result panel, driven by bus
 * events between those two points. BattleData sets battlePanel and ifBattle once the replay is in
 * place, and OnBattleEnd resets both. The hub reads ifBattle to hold back panels while a replay is
 * on, and is told of the start through onBattleStart. Both modes listen to the same events, so
 * each handler first filters by battle type or panel id.
 */
#include "pvp/battlefield/panels/ZhanChangBattleComponent.h"

#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "battle/screens/BattleSpeedComponent.h"
#include "core/Opcodes.h"
#include "core/Tools.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "pvp/battlefield/panels/ZhanChangBattleStartPanel.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/panels/BasePanel.h"

template <class T>
void ZhanChangBattleComponentT<T>::Fields(plat::FieldVisitor& v) {
    v.Field("battleSpeed", battleSpeed);
    v.Field("tsBattle", tsBattle);
    v.Field("tsRound", tsRound);
    v.Field("btnSkip", btnSkip);
    v.Field("objChat", objChat);
}

template <class T>
void ZhanChangBattleComponentT<T>::Start() {
    ScreenKit::Show(objChat, false);
    ScreenKit::Show(btnSkip, false);
    ScreenKit::Show(battleSpeed, false);
    BindTap(this, btnSkip.Get(), "BtnSkip", &ZhanChangBattleComponentT::BtnSkip);
    listeners_.Add(GameEventTypeDefine::ShowBattleRound, RefCallback(this, &ZhanChangBattleComponentT::ShowRound));
    listeners_.Add(GameEventTypeDefine::PnClose, RefCallback(this, &ZhanChangBattleComponentT::OnBattleEnd));
    listeners_.Add(Opcodes::RESPONSE_BATTLE_RESULT, RefCallback(this, &ZhanChangBattleComponentT::BattleData));
}

template <class T>
void ZhanChangBattleComponentT<T>::BattleStart(const std::vector<int32_t>& buzhen) {
    // The line-up goes out before the start screen opens, so it is sent ahead of the fight request
    // that the screen's callback makes.
    typename T::BuZhenPacket lineUp;
    lineUp.duiwu = buzhen;
    ScreenKit::Send(lineUp);
    plat::GameObject* go = ScreenKit::Open(T::kStart);
    if (auto* start = go ? go->GetComponent<ZhanChangBattleStartPanelT<T>>() : nullptr)
        start->Create(
            [] {
                typename T::Packet fight;
                fight.operate = ZhanChangState::START_BATTLE;
                ScreenKit::Send(fight);
            },
            buzhen);
    ScreenKit::Show(battleSpeed, true);
}

template <class T>
void ZhanChangBattleComponentT<T>::BattleData(const EventParam&) {
    DataPool* pool = DataPool::instance;
    if (!pool) return;
    // The predicate accepts only this mode's battle type. When nothing matches, the result belongs
    // to some other battle and the method leaves the screen untouched.
    std::shared_ptr<BattleModel> record =
        pool->TakeBattleModel([](const BattleModel& m) { return m.battleType == T::kBattleType; });
    if (!record) return;
    plat::GameObject* holder = tsBattle.Get();
    plat::GameObject* go = holder ? Tools::CreateSceneObject(kViewer, holder, {0, 0, 0}, {1, 1, 1}) : nullptr;
    auto* viewer = go ? go->GetComponent<BattlePanel>() : nullptr;
    // This exit comes before onBattleStart and ifBattle, so the hub keeps its line-up editor when
    // the viewer fails to load.
    if (!viewer) {
        plat::Log::Error("zhanchang: the battle viewer did not load; battle type " + std::to_string(T::kBattleType) + " not shown");
        return;
    }
    viewer->SetRanderQ(holder);
    // The record is moved into the call; nothing below may read it.
    viewer->SetBattleModel(std::move(record));
    battlePanel = viewer;
    ScreenKit::Show(objChat, true);
    // The callback may be unset, and calling an empty std::function throws. It runs before
    // ifBattle turns true, so a callback that reads the flag here still sees the old value.
    if (onBattleStart) onBattleStart();
    ifBattle = true;
}

// The text has the form "type|round". If kBattleType were 7, "7|2" would split at index 1 into "7"
// and "2", while "17|2" would be dropped because the whole prefix is compared.
template <class T>
void ZhanChangBattleComponentT<T>::ShowRound(const EventParam& arg) {
    const std::string* text = std::any_cast<std::string>(&arg);
    if (!text || *text == "-1") return;
    const size_t bar = text->find('|');
    if (bar == std::string::npos || text->substr(0, bar) != std::to_string(T::kBattleType)) return;
    const std::string round = text->substr(bar + 1);
    plat::GameObject* banner = tsRound ? Tools::CreateSceneObject(kRound, tsRound.Get(), {0, 0, 0}, {1, 1, 1}) : nullptr;
    if (auto* label = banner ? banner->GetComponentInChildren<plat::UILabel>(true) : nullptr) label->SetText(round);
    // Only the text "2" brings the skip button up; later rounds leave it as it is. A banner that
    // failed to load does not hold the button back.
    if (round == "2") ScreenKit::Show(btnSkip, true);
}

template <class T>
void ZhanChangBattleComponentT<T>::BtnSkip(plat::GameObject*) {
    BattlePanel* viewer = battlePanel.Get();
    // A replay that has already ended is not skipped again. ifBattle stays true after a skip,
    // until a panel accepted by EndsBattle closes.
    if (!viewer || (viewer->battleModel && viewer->battleModel->end)) return;
    ScreenKit::Show(btnSkip, false);
    ScreenKit::Show(objChat, false);
    viewer->TiaoGuo();
}

template <class T>
bool ZhanChangBattleComponentT<T>::EndsBattle(const EventParam& obj) {
    const auto* panel = ZhanChangUi::Of<BasePanel>(obj);
    if (!panel) return false;
    const PANEL_ID id = panel->panelId;
    // kResult2 counts only in the mode with kEventCopy set.
    return id == T::kNext || id == T::kNext4 || id == T::kResult || (T::kEventCopy && id == T::kResult2);
}

template <class T>
void ZhanChangBattleComponentT<T>::OnBattleEnd(const EventParam& obj) {
    if (!EndsBattle(obj)) return;
    // The viewer was created under tsBattle, so clearing the children takes it away; the handle is
    // dropped right after so that BtnSkip finds no viewer.
    if (plat::GameObject* holder = tsBattle.Get()) Tools::ClearTransFormChild(holder);
    battlePanel = nullptr;
    ScreenKit::Show(btnSkip, false);
    ScreenKit::Show(objChat, false);
    ScreenKit::Show(battleSpeed, false);
    ifBattle = false;
}

template class ZhanChangBattleComponentT<ZhanChangTraits>;
template class ZhanChangBattleComponentT<KuangYeZhanChangTraits>;
