#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/record/BattleHero.h"
#include "battle/record/BattleLogCell.h"
#include "battle/record/LogHero.h"
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Curve.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "startup/config/StaticHeroPool.h"

namespace plat {
class UILabel;
class UIPanel;
class UISprite;
class UITexture;
} // namespace plat
class SpineHeroView;
struct StaticSkillVo;

// An HP change handed to a delayed call: the kind, then the amount.
struct TimeListData {
    std::vector<int64_t> datas;
};

// One combatant on screen during a replay: its figure, HP bar, buff icons, floating numbers, hit
// flash and death. It keeps the HP the record drives; bosses report theirs to the boss gauge.
// Every delay is bound to the view, so destroying it cancels what is pending.
class BattleHeroCell : public plat::Component {
public:
    PLAT_COMPONENT(BattleHeroCell)
    // A cell filled under a panel that never went live is freed without OnDestroyed.
    ~BattleHeroCell() override { StopListening(); }

    static constexpr const char* kFigureTemplate = "UI/BattlePanel/SpineActiveView";
    static constexpr const char* kBuffIconFolder = "PicRes/battleRes/buffIcons/";
    static bool IsBossTemplate(int32_t templeteId);

    void Fields(plat::FieldVisitor& v) override;

    void Create(const BattleHero& obj, int rq, plat::GameObject* nLayer, int rqPn, const plat::Curve& curve,
                plat::Color color);
    // Round-start changes; the HP lists may be absent (null).
    void UpdateBuff(const std::vector<int32_t>& typeBuffs, const std::vector<int32_t>& changeBuffs,
                    const std::vector<int64_t>* changeHps, const std::vector<int32_t>* typeHps, int wtTime);
    void ChangeHp(const LogHero& logHero);
    void UseSkill(const LogHero& logHero);
    void Attack(const LogHero& logHero);
    void BeAttack(const LogHero& logHero);
    void HelpFull(const LogHero& logHero, const StaticSkillVo* staticSkill);
    void CheckHp(const EventParam& obj = {});
    void Idle(const EventParam& obj = {});
    void Dead();
    void Hide(const EventParam& obj = {});
    void RunCell(const BattleLogCell& cell) { logCell = cell; }
    void StartSkill() {}
    void ChangeRanderQ(int rq);
    void BattleSpeedChange(const EventParam& obj = {});
    void ShowChangeHpEft(const EventParam& data);
    void ChangeBuff(int32_t typeBuff, int32_t changeBuff);
    void FlashBuff();

    // Template fields.
    plat::Ref<plat::UILabel> txtHp;
    plat::Ref<plat::UISprite> hp;
    plat::Ref<plat::UISprite> hpDi;
    plat::Ref<plat::UILabel> txtName;
    std::vector<plat::Ref<plat::UITexture>> buffs;
    plat::Ref<plat::GameObject> heroViewParent;
    plat::Ref<plat::UIPanel> hpPanel;
    plat::Ref<plat::GameObject> eftPanel;

    // Run-time state.
    std::optional<BattleHero> hero;
    int32_t mePos = 0;
    int32_t meCamp = 0;
    plat::Vec3 startPoint{};
    bool showTiBuEft = false;
    int32_t scale = 1;
    int32_t renderQ = 5000;
    int32_t renderQPn = 5000;
    plat::Curve flashingCurve;
    plat::Color flashingColor{};
    plat::Ref<plat::GameObject> numLayer;
    std::optional<BattleLogCell> logCell;
    plat::Ref<SpineHeroView> heroView;
    std::vector<int32_t> buffTypes;
    std::vector<int32_t> buffNums;
    int64_t nowHp = 0;
    std::optional<StaticHeroVo> staticHero;
    // The state last asked of the figure ("Attack01", "Idle", ...), for the trace of a replay.
    std::string nowState;

protected:
    void OnDestroyed() override;
    void StopListening();

private:
    void Show();
    void Play(const char* state, bool once);
    void ScheduleIdle(const char* state);
    void ApplyHp(int32_t kind, int64_t amount);
    void UpdateBar();
    void RaiseBossHp(int64_t value) const;
    void ActivatePanels(const EventParam& obj = {});
    void Effect(const char* name);
    void KeepNameReadable();

    bool listening_ = false;
    // The name's place under the feet and its width as the template sets them, before any
    // resizing.
    struct NameRest {
        float y;
        int width;
    };
    std::optional<NameRest> nameRest_;
};
