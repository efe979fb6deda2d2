#pragma once
#include <cstdint>
#include <string>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class Tween;
class UILabel;
class UISprite;
} // namespace plat
class ShuangMianBossHuoDongModel;
struct StaticBossBattleVo;
struct StaticHeroVo;

// The two-faced boss event (panel 348): a boss immune to magic for the first three days and to
// physical damage from the fourth, fought with its own line-up and ranked by damage per phase.
// The first challenge of a phase asks once per account, server, event and phase.
class ShuangMianBossPanel : public BasePanel {
public:
    PLAT_COMPONENT(ShuangMianBossPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    using BasePanel::Show;
    void Show(const EventParam& obj);
    void ShowRank(const EventParam& obj = {});
    void UpdateHp();
    void UpdateTime();
    void ClickBtn(plat::GameObject* obj);
    void Attack(const std::string& face);
    void OnTimeLineFunc(const EventParam& obj = {});
    // The boss row, own-rank id and countdown target of a day (0 and none before day 1).
    static int32_t PhaseRow(int32_t day);
    static int PhaseRank(int32_t day);
    static int64_t PhaseEnd(int32_t day, int64_t startTime);
    // The local-store key that remembers the phase's confirmation.
    static std::string TipKey(int64_t startTime, const std::string& face);

    plat::Ref<plat::UISprite> bossHpBar, imgBox;
    plat::Ref<plat::UILabel> txtChallengeTime, txtName, txtPercent, attackTime, txtTime, txtRank, txtBattleTime;
    plat::Ref<plat::GameObject> btnRank, btnBuZhen, btnRule, btnDamage, btnAttack, btnInfo, btnBox, btnYuLan;
    plat::Ref<plat::GameObject> groupHero, eftTrans, groupAnim, imgStateMoMian, imgStateWuMian, groupYuLan;

    const StaticBossBattleVo* staticBossBattleVo = nullptr;
    const StaticHeroVo* staticHeroVo = nullptr;
    bool bl = false;
    bool ifSendRankPkt = false;
    int64_t lastUpdate = 0;
    bool ifUpdateHp = false;
    bool ifUpdateTime = false;

protected:
    void Update() override;
    void OnDestroyed() override;

private:
    ShuangMianBossHuoDongModel* Model() const;
    void OnConfirm(const EventParam& face);
    plat::Tween* YuLanTween() const;
    BusListeners listeners_;
};
