/*
 * Fits word-collect tasks into the shared goal bar by overriding the record source, the claim
 * packet and the look of a claimed row.
 */
#pragma once
#include "shop/activity/ActiveGoalBar.h"

// A task row of the word-collect task panel.
class JiZiBar : public ActiveGoalBar {
public:
    PLAT_COMPONENT(JiZiBar)
    static constexpr const char* kTemplate = "UI/JiZiPanel/JiZiBar";

protected:
    std::optional<GoalRecord> Record(int32_t id) const override;
    void SendClaim(int32_t id) override;
    int ClaimPktId() const override;
    bool SmallFigureIcons() const override { return true; }
    void ShowClaimed(bool claimed) override;
};
