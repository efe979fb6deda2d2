#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
class BossHuoDongModel;
class SpineHeroView;
struct StaticBossBattleVo;
struct StaticHeroVo;

// The boss event (panel 313): a timed boss with its HP, the challenges left, the daily box, the
// player's own rank and a countdown to the event's end, at which the screen closes itself.
class BossHuoDongPanel : public BasePanel {
public:
    PLAT_COMPONENT(BossHuoDongPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    using BasePanel::Show;
    void Show(const EventParam& obj);
    void ShowRank(const EventParam& obj = {});
    void UpdateHp();
    void UpdateTime();
    void ClickBtn(plat::GameObject* obj);
    void OnTimeLineFunc(const EventParam& obj = {});

    plat::Ref<plat::UISprite> bossHpBar, imgBox;
    plat::Ref<plat::UILabel> txtChallengeTime, txtName, txtPercent, attackTime, txtTime, txtRank;
    plat::Ref<plat::GameObject> btnRank, btnBuZhen, btnRule, btnDamage, btnAttack, btnInfo, btnBox;
    plat::Ref<plat::GameObject> groupHero, eftTrans, groupAnim;
    plat::Ref<SpineHeroView> heroView;

    const StaticBossBattleVo* staticBossBattleVo = nullptr;
    const StaticHeroVo* staticHeroVo = nullptr;
    bool bl = false;
    int64_t lastUpdate = 0;
    bool ifUpdateHp = false;
    bool ifUpdateTime = false;

protected:
    void Update() override;
    void OnDestroyed() override;

private:
    BossHuoDongModel* Model() const;
    BusListeners listeners_;
};
