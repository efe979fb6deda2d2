#pragma once
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UISprite.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "ui/panels/BasePanel.h"

class BattleModel;
namespace plat {
class Renderer;
class SkeletonPlayer;
} // namespace plat

// After a watched battle while the run goes on: the result moves into the row of gems, then
// the three events between battles can be chosen. `kMidRun` is the event copy's panel after the
// fourth win: the same animation, then its one button leads to the free pick.
template <class T, bool kMidRun = false>
class ZhanChangNextBattlePanelT : public BasePanel {
public:
    static constexpr const char* kTypeName = "ZhanChangNextBattlePanelT";
    static constexpr float kWinEft = 1.3f, kLoseEft = 0.8f, kGemAfterEft = 0.5f, kAnimEnd = 2.9f;
    static constexpr const char* kEftWin = "Effects/chuanqizhanchang/baoshichuxian_shengli";
    static constexpr const char* kEftLose = "Effects/chuanqizhanchang/baoshichuxian_shibai";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const BattleModel& battleModel);
    void CreateByBol(bool bol);
    void ShowView();
    void ShowEft(const EventParam& = {});
    void ShowEft2(const EventParam& = {});
    void AnimFinish(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    plat::Ref<plat::GameObject> Gem() const;

    plat::Ref<plat::GameObject> btnSkip, groupWin, groupFail, btnZhaoMu, btnJueXing, objYiJueXing, btnZhuFu;
    plat::Ref<plat::TweenPosition> twPriview;
    plat::Ref<plat::Renderer> yijuexingRenderer;
    std::vector<plat::Ref<plat::UISprite>> imgProgress, imgProgressFail;
    std::vector<plat::Ref<plat::SkeletonPlayer>> anims;
    plat::Ref<plat::TweenAlpha> ta;
    bool winCamp = false;
    int index = 0;
    bool choosing = false; // the animation is over: the choices react
    int effectsMade = 0;

protected:
    void OnDestroyed() override;

private:
    void Cancel();
    void SetChoices(bool on);
};
class ZhanChangNextBattlePanel : public ZhanChangNextBattlePanelT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangNextBattlePanel)
};
class KuangYeZhanChangNextBattlePanel : public ZhanChangNextBattlePanelT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangNextBattlePanel)
};
class KuangYeZhanChangBattleResultPanel2 : public ZhanChangNextBattlePanelT<KuangYeZhanChangTraits, true> {
public:
    PLAT_COMPONENT(KuangYeZhanChangBattleResultPanel2)
};
