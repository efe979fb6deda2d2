#pragma once
#include <optional>
#include <vector>

#include "core/BusListeners.h"
#include "shop/activity/GoalRecord.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
}
class DropItem;
struct StaticActive15Vo;

// One goal of a day's list: its text, reward icons, progress against the target and the claim
// button. The 7-day and 15-day rows differ only in whose record and request they use.
class ActiveGoalBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT_BASE(ActiveGoalBar)

    void Fields(plat::FieldVisitor& v) override;
    // The data is the goal's table row (`const StaticActive7Vo*` or `const StaticActive15Vo*`).
    void Create(const std::any& data) override;
    void Show();
    void BtnClick(plat::GameObject* goObj) override;

    plat::Ref<plat::UILabel> txtTitle, txtTime;
    plat::Ref<plat::GameObject> btnDo, btnFinish, btnLingQu;
    std::vector<plat::Ref<DropItem>> drops;
    const StaticActive15Vo* staticVo = nullptr;

protected:
    void Start() override;
    virtual std::optional<GoalRecord> Record(int32_t id) const = 0;
    virtual void SendClaim(int32_t id) = 0;
    // The request SendClaim sends, whose refusal lets the claim button take presses again.
    virtual int ClaimPktId() const = 0;
    // The 7-day rows draw wax-figure items (type 39) at 60 by 60.
    virtual bool SmallFigureIcons() const { return false; }
    // Drawn last for a goal with a record: the word-collect rows colour their labels and grey
    // the rewards of a claimed goal; the 7-day and 15-day rows keep the template's look.
    virtual void ShowClaimed(bool) {}

private:
    void OnResult(const EventParam&);

    BusListeners listeners_;
};
