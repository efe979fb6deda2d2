#pragma once
#include <cstdint>

#include "core/BusListeners.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/UILabel.h"

class TweenController;
struct StaticHeroTianFuVo;

// One attribute talent of tab 5 (its id from the template): level, bonus and cost, raised by
// one level or by up to ten, never past the role level nor past 200. A raise spends the points
// at once and counts the bonus up; the server's answer only redraws when it tells another level.
class TianFuShuXingCell : public plat::Component {
public:
    PLAT_COMPONENT(TianFuShuXingCell)

    static constexpr int32_t kMaxLevel = 200;
    // Locked even for a single raise until level 100 or the first rebirth.
    static bool Locked100(int32_t id);
    // How many levels from `level` the ten-level raise takes with `points`, and what they cost:
    // stops at the role level, at 200, at ten levels, at a missing cost row or when the points
    // run out.
    static int32_t CountLevels(const StaticHeroTianFuVo& row, int32_t level, int32_t roleLevel, int64_t points,
                               int64_t& total);
    // The raise steps both long-levelled cells share. One level: the cost at `level` (a missing
    // row is logged and nothing is sent; too few points give the tip), then the request; answers
    // the cost spent or none. Up to ten: the request once per level CountLevels allows; answers
    // the levels asked for.
    static const int32_t* RaiseOne(const StaticHeroTianFuVo& row, int32_t level, int32_t points);
    static int32_t RaiseMany(const StaticHeroTianFuVo& row, int32_t level, int32_t roleLevel, int32_t points,
                             int64_t& total);
    // Reincarnated once or past level 99: the attribute talents open.
    static bool Opened();

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    void OnTianFu(const EventParam&);
    void OnResult(const EventParam&);
    void StartUpdate(int32_t levels);
    void AddOnesEft();

    int32_t nowId = 0;
    plat::Ref<plat::BoxCollider> boxLevelUp, boxMax;
    plat::Ref<plat::GameObject> levelUpTip, btnLevelUp, btnMax, eft, EftGroup;
    plat::Ref<plat::UILabel> txtAdd, txtLevel, txtPrice;
    plat::Ref<TweenController> tcForward, tcReverse;
    plat::Ref<plat::Tween> twBar;

    int32_t nowTianFuDian = 99999999;
    bool ifUpdate = false;
    const StaticHeroTianFuVo* staticTianFuVo = nullptr;
    int32_t skillLevel = 0;
    int32_t nowValue = 0, addValue = 0;
    float nowTm = 0;

private:
    void RefreshLook();
    void SetBoxes(bool on);
    void Spend(int32_t levels, int64_t total);
    BusListeners listeners_;
    bool grey_ = false;
};
