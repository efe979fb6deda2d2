#pragma once
#include "shop/activity/ActiveGoalBar.h"

// A goal row of the 15-day event (template UI/ActivePanel/Active15Panel/Active15Bar).
class Active15Bar : public ActiveGoalBar {
public:
    PLAT_COMPONENT(Active15Bar)
    static constexpr const char* kTemplate = "UI/ActivePanel/Active15Panel/Active15Bar";

protected:
    std::optional<GoalRecord> Record(int32_t id) const override;
    void SendClaim(int32_t id) override;
    int ClaimPktId() const override;
};
