#pragma once
#include "core/CallBack.h"
#include "core/BusListeners.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "ui/lists/EndlessScrollerBar.h"

class EndlessScrollView;

// One buff of a side: its description and its bonus times the times taken.
template <class T>
class ZhanChangBattleBuffBarT : public EndlessScrollerBar {
public:
    static constexpr const char* kTypeName = "ZhanChangBattleBuffBarT";
    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    // "+" and the first attribute's value times the level, shortest form, "%".
    static std::string AddText(const typename T::BuffVo& buff);

    plat::Ref<plat::UILabel> txtName, txtAdd;
    plat::Ref<plat::GameObject> objDi;
    typename T::BuffVo buffVo;
};
class ZhanChangBattleBuffBar : public ZhanChangBattleBuffBarT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangBattleBuffBar)
};
class KuangYeZhanChangBattleBuffBar : public ZhanChangBattleBuffBarT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangBattleBuffBar)
};

// The two buff lists beside the battle, the player's and the opponent's, each behind a toggle.
template <class T>
class ZhanChangBattleBuffComponentT : public plat::Component {
public:
    static constexpr const char* kTypeName = "ZhanChangBattleBuffComponentT";
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void BattleStart();
    void ShowView(const EventParam& = {});
    void OnPnClose(const EventParam& obj);

    plat::Ref<plat::GameObject> btnBuff1, btnBuff2, groupBuff1, groupBuff2;
    plat::Ref<EndlessScrollView> scrollViewBuff1, scrollViewBuff2;

private:
    BusListeners listeners_;
};
class ZhanChangBattleBuffComponent : public ZhanChangBattleBuffComponentT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangBattleBuffComponent)
};
class KuangYeZhanChangBattleBuffComponent : public ZhanChangBattleBuffComponentT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangBattleBuffComponent)
};
