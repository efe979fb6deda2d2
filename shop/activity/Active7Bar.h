/*
 * Fits the shared goal row to the 7-day event by overriding its record lookup, its claim request
 * and its icon size choice.
 */
#pragma once
#include "shop/activity/ActiveGoalBar.h"

// A goal row of the 7-day event (template UI/ActivePanel/Active7Panel/Active7Bar).
class Active7Bar : public ActiveGoalBar {
public:
    PLAT_COMPONENT(Active7Bar)
    static constexpr const char* kTemplate = "UI/ActivePanel/Active7Panel/Active7Bar";

protected:
    std::optional<GoalRecord> Record(int32_t id) const override;
    void SendClaim(int32_t id) override;
    int ClaimPktId() const override;
    bool SmallFigureIcons() const override { return true; }
};
