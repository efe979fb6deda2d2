/*
 * Plays the battles of one record one after another in the full-screen viewer. ShowBattle stores
 * the record and opens battle 1; closing events then advance battlePlayIndex and schedule the next
 * Open on the timeline. The stored battles_ double as the running mark: an empty first entry means
 * no chain is active.
 */
#include "pvp/replay/BestOfThreeChain.h"

#include "battle/record/BattleModel.h"
#include "core/TimeLine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/BattlePanel2Args.h"
#include "ui/widgets/ScreenKit.h"

// Rounds count from 1 and must stay within 1 to 3, as round - 1 indexes the array of three.
bool BestOfThreeChain::Open(int round) {
    const std::shared_ptr<BattleModel>& battle = battles_[round - 1];
    if (!battle) {
        // a record short of a battle ends at the last one present
        if (round > 1) plat::Log::Error(mode_ + " replay: the record has no battle " + std::to_string(round) + "; the chain ends");
        return false;
    }
    return ScreenKit::Open(BattlePanel2Args{battle, round}) != nullptr;
}

bool BestOfThreeChain::ShowBattle(const Battles& battles) {
    // Refusing before battles_ is touched leaves a running chain and its index intact.
    if (UIManager::instance && UIManager::instance->GetPanelById(PANEL_ID::BattlePanel2)) return false;
    battles_ = battles;
    battlePlayIndex = 0;
    if (!battles_[0]) plat::Log::Error(mode_ + " replay: the record has no first battle");
    return Open(1);
}

void BestOfThreeChain::AddBattlePlayIndex(const EventParam& closed) {
    // The pointer form of any_cast gives null for another payload type instead of throwing, so
    // unrelated events drop out at the check below.
    const auto* ref = std::any_cast<plat::ObjRef>(&closed);
    plat::GameObject* go = ref ? dynamic_cast<plat::GameObject*>(ref->Get()) : nullptr;
    const BasePanel* viewer = go ? go->GetComponent<BasePanel>() : nullptr;
    if (!viewer || viewer->intPanelId != ToInt(PANEL_ID::BattlePanel2) || !battles_[0]) return;
    // The first close has was 0 and opens round 2, the second has was 1 and opens round 3, and the
    // third has was 2 and opens nothing.
    const int was = battlePlayIndex++;
    if (was != 0 && was != 1) return;
    // The viewer closes while its scene objects are being destroyed: a new one made then would
    // share the dying battle's objects.
    const int round = was + 2;
    plat::GameObject* owner = UIManager::instance ? UIManager::instance->gameObject() : nullptr;
    TimeLine* tl = TimeLine::GetInstance();
    // Without a timeline or an owner for the event the next round opens at once.
    if (!owner || !tl) {
        Open(round);
        return;
    }
    // A weak pointer, because the chain may be destroyed before the event fires; lock then returns
    // null and the callback does nothing.
    const std::weak_ptr<BestOfThreeChain*> alive = alive_;
    // This copy identifies the record by its battle pointers and keeps those battles alive until
    // the callback, so a new record cannot reuse their addresses and pass as the same one.
    const Battles battles = battles_;
    tl->AddTimeEvent(TimeLineCall::Keyed(alive_.get(), std::uintptr_t(round), [alive, battles, round](const EventParam&) {
                         const auto self = alive.lock();
                         // a chain stopped or restarted in between opens nothing
                         if (self && (*self)->battles_ == battles) (*self)->Open(round);
                     }),
                     0, {}, plat::ObjRef(owner));
}

// Emptying the array makes later closes return early and makes a pending opening fail its
// comparison.
void BestOfThreeChain::Stop() { battles_ = {}; }
