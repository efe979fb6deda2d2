#pragma once
#include "shop/activity/ActiveBox.h"

// A points box of the 7-day event; the icon greys once claimed.
class Active7Box : public ActiveBox {
public:
    PLAT_COMPONENT(Active7Box)

protected:
    std::optional<GoalRecord> Record(int32_t id) const override;
    void SendClaim(int32_t id) override;
    int ClaimPktId() const override;
    void HideMarkers() override;
    void Mark(const GoalRecord& rec) override;
    void Preview() override;
};
