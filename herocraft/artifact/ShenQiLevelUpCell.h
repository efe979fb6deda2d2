#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

struct ShenQiVo;
struct StaticShenQiVo;
struct StaticShenQiLevelVo;

// One component of an artifact (position 1 to 4): its attribute and value, the next level's
// cost, and level up once, by up to ten, or reroll the attribute. A request disables the
// level-up buttons until the next redraw or a refusal.
class ShenQiLevelUpCell : public plat::Component {
public:
    PLAT_COMPONENT(ShenQiLevelUpCell)

    static constexpr int32_t kMaxLevel = 200;
    // Sprite of a component's attribute type; empty (logged) for a type without one.
    static std::string IconName(int32_t type);
    // The refusal of a level-up from `level`, or empty: full, the role's level, shards, bond.
    static std::string Refusal(int32_t level, int32_t roleLevel, int32_t shards, int32_t bond,
                               const StaticShenQiLevelVo& row);
    // Levels the ten-level button asks for from `level`, each priced by its own row: stops at
    // ten, 200, the role's level, a missing or free row, or one the rest cannot pay; the sums go
    // to `costS` and `costJ`.
    static int32_t CountTen(int32_t level, int32_t roleLevel, int32_t shards, int32_t bond, int64_t& costS, int64_t& costJ);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(int32_t id, int32_t pos);
    void Show();
    void BtnClick(plat::GameObject* btn);
    void OnFleshConfirm();

    plat::Ref<plat::UISprite> imgIcon;
    plat::Ref<plat::GameObject> btnLevelUp, btnLevelUpTen, btnFlesh;
    plat::Ref<plat::UILabel> txtSuiPian, txtJiBan, txtNameLU, txtAddLU, txtLevel;
    int32_t templateId = 0;
    int32_t id = 0;
    int32_t pos = 0;
    const ShenQiVo* shenqiVo = nullptr;
    const StaticShenQiVo* staticShenQiVo = nullptr;
    const StaticShenQiLevelVo* staticShenQiLevelVo = nullptr;

private:
    void SetBoxes(bool on);
    void OnResult(const EventParam&);
    void LevelUp(plat::GameObject* btn, bool ten);
    BusListeners listeners_;
};
