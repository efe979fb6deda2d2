#pragma once
#include <optional>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "shop/activity/GoalRecord.h"

class DropItem;
struct StaticActive15Vo;

// A milestone reward of a goal event placed in its panel: one icon, a claimable and a claimed
// marker. A click claims a reached reward, else says what it is. The boxes compare `num` for
// every goal type (the points count), whatever the rows show.
class ActiveBox : public plat::Component {
public:
    PLAT_COMPONENT_BASE(ActiveBox)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticActive15Vo* row);
    void Show();
    void Click(plat::GameObject* = nullptr);

    plat::Ref<DropItem> dropItem;
    plat::Ref<plat::GameObject> kelingqu, yilingqu;
    const StaticActive15Vo* staticVo = nullptr;
    std::optional<GoalRecord> vo;

protected:
    void Start() override;
    virtual std::optional<GoalRecord> Record(int32_t id) const = 0;
    virtual void SendClaim(int32_t id) = 0;
    // The request SendClaim sends, whose refusal lets the box take presses again.
    virtual int ClaimPktId() const = 0;
    // Step 1 of drawing: every box hides `kelingqu`; the 7-day box `yilingqu` as well.
    virtual void HideMarkers();
    // The markers and greying of a box whose record exists.
    virtual void Mark(const GoalRecord& rec) = 0;
    // What a click that does not claim shows.
    virtual void Preview() = 0;
    // The points reach the target.
    bool Reached(const GoalRecord& rec) const;
    void Grey(plat::GameObject* obj, bool on);

private:
    void OnResult(const EventParam&);

    BusListeners listeners_;
};
