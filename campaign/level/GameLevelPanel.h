#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "startup/config/StaticGameLevelPool.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class TweenPosition;
class UILabel;
} // namespace plat
class BattleModel;
class BattlePanel;
class BossBtnState;
class GameLevelMap;
class TargetReward;

// The campaign page of the main screen (panel 6): the walking map, the hourly income, the boss
// button with the continuous challenge, quick battle, the next unlock and stage target. It is
// also the receiver of battle records for the whole main scene: campaign records replay inside
// it, most others open the full-screen battle panel.
class GameLevelPanel : public BasePanel {
public:
    PLAT_COMPONENT(GameLevelPanel)
    static constexpr const char* kTemplate = "UI/GameLevelPanel/GameLevelPanel";

    static GameLevelPanel* instance;
    static std::vector<std::string> rewardFuBenDrop;

    void Fields(plat::FieldVisitor& v) override;
    void SuperAwake() override;

    void Attack();
    void AttackClick();
    void LianXuTiaoZhan();
    void LianXuTiaoZhanCancel();
    void ConFirmBattle(const EventParam& obj = {});
    void BtnClick(plat::GameObject* button);

    void BattleData(const EventParam& obj = {});
    void StartMove(const EventParam& obj);
    void UpdateRoleInfo(const EventParam& obj = {});
    void ResetMap(const EventParam& obj = {});
    void OnNextLevelTitle(const EventParam& obj = {});
    void ShowRound(const EventParam& obj);
    void ShowLevelUp(const EventParam& obj);
    void ShowTiaoZhanEft(const EventParam& obj = {});
    void ChangeLianXuState(const EventParam& obj = {});
    void OnNotichChange(const EventParam& obj);
    void OnMainDownTipActive(const EventParam& obj);
    void OnResult(const EventParam& obj = {});
    void ShowView();
    void ShowTitle();
    void ShowGuideTip();

    // The income labels' numbers, as the screen computes them in single precision.
    static int32_t IncomeGold(int32_t flat, float percent, int32_t dropGold);
    static int32_t IncomeExp(int32_t flat, int32_t bonus, int32_t dropExp);

    std::optional<StaticGameLevelVo> nowGameLevelVo;
    int maxAttackTime = 10;
    bool ifLianXu = false;
    bool inBossOrFuBenBattle = false;
    bool firstTitle = true;
    plat::Ref<BattlePanel> battlePanel;
    bool blShowTargetReward = false;
    int storyViewerDepth = 0;

    plat::Ref<GameLevelMap> map;
    plat::Ref<BossBtnState> bossBtnState;
    plat::Ref<plat::UILabel> numLianXu, txtGold, txtExp, txtGuide;
    plat::Ref<plat::GameObject> btnAttack, btnQuickBattle, btnArtCompare, btnTip, btnChatMax, quickBattlePt;
    plat::Ref<plat::GameObject> groupRound, notchfield, groupGuide, groupJianTou, battlePanelTs, storyViewer;
    plat::Ref<plat::TweenPosition> twJianTou;
    plat::Ref<TargetReward> targetReward;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void Listen(bool on);
    void ApplyNotch(float height);
    static bool FullScreenBusy();
    void RetryBattleData();
    // The replay of the page takes the walk's formation and figure size and the map's field.
    void FitReplay(BattlePanel& view) const;
    bool listening_ = false;
};
