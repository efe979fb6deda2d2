#pragma once
#include <functional>
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "pvp/battlefield/ZhanChangTraits.h"

class BattlePanel;
class BattleSpeedComponent;

// The battle of a run inside its hub: sends the line-up, opens the versus screen (whose closing
// asks the server to fight), embeds the replay when the mode's record arrives, shows the round
// banners and the skip from round 2, and clears up when the battle's result panel closes.
template <class T>
class ZhanChangBattleComponentT : public plat::Component {
public:
    static constexpr const char* kTypeName = "ZhanChangBattleComponentT";
    static constexpr const char* kViewer = "UI/BattlePanel/BattlePanel";
    static constexpr const char* kRound = "Effects/Round/Round";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void BattleStart(const std::vector<int32_t>& buzhen);
    void BattleData(const EventParam& = {});
    void ShowRound(const EventParam& arg);
    void BtnSkip(plat::GameObject* = nullptr);
    void OnBattleEnd(const EventParam& obj);
    // The panel of a closing PnClose that ends this mode's battle.
    static bool EndsBattle(const EventParam& obj);

    plat::Ref<BattleSpeedComponent> battleSpeed;
    plat::Ref<plat::GameObject> tsBattle, tsRound, btnSkip, objChat;
    std::function<void()> onBattleStart;
    plat::Ref<BattlePanel> battlePanel;
    bool ifBattle = false;

private:
    BusListeners listeners_;
};
class ZhanChangBattleComponent : public ZhanChangBattleComponentT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangBattleComponent)
};
class KuangYeZhanChangBattleComponent : public ZhanChangBattleComponentT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangBattleComponent)
};
