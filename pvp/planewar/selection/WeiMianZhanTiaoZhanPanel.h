/*
 * Declares the challenge screen and the state that its button and event handlers share.
 * zhenRongIndex picks the pairing on view and battleIndex the replay under way, while
 * isInChallenge and changePanelIsOpen decide which input is taken. Create and Start may come in
 * either order, with started_ telling Create whether it can draw yet.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class BattlePanel;
#include "hero/model/HeroVo.h"
class WeiMianZhanRoleVo;
class WeiMianZhanTiaoZhanCellIcon;

// One best-of-three selection challenge: the pairings before the fight, the swaps and the
// line-up change, then the three replays and the final result.
class WeiMianZhanTiaoZhanPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanTiaoZhanPanel)
    static constexpr const char* kBattleView = "UI/BattlePanel/BattlePanel";
    static constexpr const char* kPickFirst = "请先点选要更换的我方英雄";

    ~WeiMianZhanTiaoZhanPanel() override;
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;

    void Create(std::shared_ptr<WeiMianZhanRoleVo> role);
    void UpdateBuZhen(const EventParam& = {});
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    void BuZhenMove(const EventParam& icon);
    void BuZhenShangZhen(const EventParam& hero);
    void IconClick(const EventParam& icon);
    void BattleData(const EventParam& = {});
    void AddBattlePlayIndex(const EventParam& closed);
    void ShowRound(const EventParam& text);
    void OnCloseChangePanel(const EventParam& closed);
    void TouchBoxEnable();

    plat::Ref<plat::UILabel> txtTitle, txtBattleSpeed;
    plat::Ref<plat::GameObject> btnBefore, btnNext, btnStart, btnTiaoZhen, btnSkip, btnSkipAll, labInfo;
    // Opens the hero list for the own hero tapped last.
    plat::Ref<plat::GameObject> btnHuanJiang;
    plat::Ref<plat::GameObject> herosGroup, groupRound, battleContainer;
    std::vector<plat::Ref<WeiMianZhanTiaoZhanCellIcon>> herosFirstLst, herosEnemyLst;
    std::vector<plat::Ref<plat::GameObject>> group1, group2;

    std::shared_ptr<WeiMianZhanRoleVo> weiMianZhanRoleVo;
    int index = -1;
    // Runs from 1 to 3, the team numbers of WeiMianZhanTeams, so an array needs it minus 1.
    int zhenRongIndex = 1;
    bool isInChallenge = false;
    bool changePanelIsOpen = false;
    plat::Ref<BattlePanel> battlePanel;
    // Kept apart from zhenRongIndex, because skipping all battles jumps this one straight to 3.
    int battleIndex = 1;
    int scoreHighestToday = 0;
    int maxSpeed = 1;
    // Set by a tap on an own hero; the hero list needs it to know which slot to fill.
    plat::Ref<WeiMianZhanTiaoZhanCellIcon> currentCellIcon;
    HeroVo* currentHeroVo = nullptr;

private:
    void StartBattle(int number);
    void SetupSpeed();
    void ShowOthers(bool on);
    BusListeners listeners_;
    // Owns the opponent's heroes that the enemy icons point to, so they may be freed only after
    // those icons have been given others.
    std::vector<std::unique_ptr<HeroVo>> enemy_;
    bool started_ = false;
};
