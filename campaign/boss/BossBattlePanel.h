#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
class BossModel;
struct StaticBossBattleVo;
struct StaticHeroVo;

// The world boss (panel 216): the boss figure with its name, level and HP, the wait until the
// next challenge, the challenges left, the daily box after three challenges, and the ranking,
// line-up, rules, skills and damage buttons. Asks the server again every 30 s while open.
class BossBattlePanel : public BasePanel {
public:
    PLAT_COMPONENT(BossBattlePanel)

    static constexpr int64_t kMaskMs = 600000;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    using BasePanel::Show;
    void Show(const EventParam& obj);
    void UpdateHp();
    void UpdateMask();
    void ClickBtn(plat::GameObject* obj);
    void OnTimeLineFunc(const EventParam& obj = {});

    plat::Ref<plat::UISprite> bossHpBar, imgBox, imgMask;
    plat::Ref<plat::UILabel> txtChallengeTime, txtName, txtPercent, attackTime, txtTime;
    plat::Ref<plat::GameObject> btnRank, btnBuZhen, btnRule, btnDamage, btnAttack, btnInfo, btnBox;
    plat::Ref<plat::GameObject> groupHero, eftTrans, groupAnim;

    const StaticBossBattleVo* staticBossBattleVo = nullptr;
    const StaticHeroVo* staticHeroVo = nullptr;
    bool bl = false;
    int64_t lastUpdate = 0;
    bool ifUpdateHp = false;
    bool ifUpdateMask = false;

protected:
    void Update() override;
    void OnDestroyed() override;

private:
    BossModel* Model() const;
    void LookUpRow(int level);
    int rowLevel_ = -1;
    int viewTemplate_ = 0;
    BusListeners listeners_;
};
