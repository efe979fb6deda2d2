#pragma once
#include <memory>
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/panels/ZhanChangBattleBuffComponent.h"
#include "pvp/battlefield/panels/ZhanChangBattleComponent.h"
#include "pvp/battlefield/panels/ZhanChangBuZhenCell.h"
#include "ui/panels/BasePanel.h"

class BuZhenGuide;
class EndlessScrollView;
class SimpleHeroInfo;

// The hub of a run in progress: the next opponent, the run's wins and losses, the line-up
// editor and the battle, the panel of each state the server reports, and the end of the mode
// when the UTC+8 day turns.
template <class T>
class ZhanChangBattlePanelT : public BasePanel {
public:
    static constexpr const char* kTypeName = "ZhanChangBattlePanelT";
    static constexpr float kDropDistance = 60;
    using Hero = typename T::HeroVo;
    using Cell = ZhanChangBuZhenCellT<T>;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void ClosePanel() override;

    void ShowView();
    void OnState(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    // The editor.
    void InitBuZhen();
    void UpdateBuZhen();
    static int Sort(const Hero& a, const Hero& b, const std::vector<int32_t>& saved);
    // The hero list's rows of six, at least three.
    static std::vector<std::vector<std::shared_ptr<Hero>>> Rows(std::vector<std::shared_ptr<Hero>> heros,
                                                                const std::vector<int32_t>& saved);
    void OnBuZhenShangZhen(const EventParam& arg);
    void OnBuZhenClick(const EventParam& arg);
    void OnBuZhenStart(const EventParam& arg);
    void OnBuZhenMove(const EventParam& arg);
    void OnBattleStart();
    void OnBattleEnd(const EventParam& arg);
    void CancelPick();
    // The midnight refresh: every screen of the mode closed, the entry screen and the message.
    void Refresh();

    plat::Ref<plat::UITexture> map;
    plat::Ref<plat::GameObject> btnLeave, btnStart, btnStage;
    plat::Ref<plat::UILabel> txtNowBattle, txtBattleTime, txtName, txtServer;
    plat::Ref<plat::GameObject> groupWaitZhanDou, groupBuZhen;
    plat::Ref<BuZhenGuide> buzhenGuide;
    std::vector<plat::Ref<Cell>> buzhenCells;
    plat::Ref<SimpleHeroInfo> nowHeroInfo;
    plat::Ref<plat::GameObject> groupShangZhen, groupScroll;
    std::shared_ptr<Hero> nowHeroVo;
    plat::Ref<EndlessScrollView> scrollView;
    std::vector<plat::Ref<plat::GameObject>> tsEnemys;
    std::vector<plat::Ref<plat::UISprite>> imgProgress, imgProgressFail;
    plat::Ref<ZhanChangBattleComponentT<T>> battleComponent;
    plat::Ref<ZhanChangBattleBuffComponentT<T>> buffComponent;
    int lastHour = 0;
    int lastDay = 0; // the UTC+8 day number seen on the previous frame

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
class ZhanChangBattlePanel : public ZhanChangBattlePanelT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangBattlePanel)
};
class KuangYeZhanChangBattlePanel : public ZhanChangBattlePanelT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangBattlePanel)
};
