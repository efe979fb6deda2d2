#pragma once
#include "shop/activity/ActiveBox.h"

// A points box of the 15-day event. Its preview shows only the hero of the box 210102.
class Active15Box : public ActiveBox {
public:
    PLAT_COMPONENT(Active15Box)
    static constexpr int32_t kHeroBoxId = 210102;

protected:
    std::optional<GoalRecord> Record(int32_t id) const override;
    void SendClaim(int32_t id) override;
    int ClaimPktId() const override;
    void Mark(const GoalRecord& rec) override;
    void Preview() override;
};
