#pragma once
#include <functional>

#include "shop/activity/ActiveBox.h"

struct Active15Vo;

// A task box of the word-collect event: the whole box greys while claimed. Its model and
// request belong to that event; until they fill the two slots below, the box draws nothing.
class ActiveJiZiBox : public ActiveBox {
public:
    PLAT_COMPONENT(ActiveJiZiBox)

    // JiZiModel.GetActive: the task's progress record, or none.
    static std::function<const Active15Vo*(int32_t id)> getActive;
    // JiZiPacket with operate 2 and the task's id.
    static std::function<void(int32_t id)> sendClaim;
    // The request sendClaim sends.
    static int claimPktId;

protected:
    std::optional<GoalRecord> Record(int32_t id) const override;
    void SendClaim(int32_t id) override;
    int ClaimPktId() const override { return claimPktId; }
    void HideMarkers() override;
    void Mark(const GoalRecord& rec) override;
    void Preview() override;
};
