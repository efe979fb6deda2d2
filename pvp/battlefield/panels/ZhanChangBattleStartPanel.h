#pragma once
#include <functional>
#include <vector>

#include "core/CallBack.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "ui/panels/BasePanel.h"

// The versus screen between the start press and the battle: both names, the coming battle's
// number and both line-ups. It closes itself after `destoyTime`; its closing runs `onFinish`
// (the request to fight) unless the midnight refresh dropped it. Its close background is the
// panel itself: back skips the wait, and the fight is asked for at once.
template <class T>
class ZhanChangBattleStartPanelT : public BasePanel {
public:
    static constexpr const char* kTypeName = "ZhanChangBattleStartPanelT";
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(std::function<void()> finish, const std::vector<int32_t>& self);
    void DestroyPanel(const EventParam& = {});
    // "1" before the first battle, else the wins so far plus one.
    static std::string BattleNum(const typename T::Model& m);

    float destoyTime = 0;
    std::vector<plat::Ref<plat::UITexture>> imgHeros1, imgHeros2;
    plat::Ref<plat::UILabel> txtBattleNum, txtName, txtName1;
    std::function<void()> onFinish;
    std::vector<int32_t> self, enemy;

protected:
    void OnDestroyed() override;
};
class ZhanChangBattleStartPanel : public ZhanChangBattleStartPanelT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangBattleStartPanel)
};
class KuangYeZhanChangBattleStartPanel : public ZhanChangBattleStartPanelT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangBattleStartPanel)
};
