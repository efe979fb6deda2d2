#pragma once
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "shop/activity/GoalRecord.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UIPanel;
class UISprite;
class Widget;
} // namespace plat
class ActiveBox;
class EndlessScrollView;
class SelectGroup;
struct StaticActive15Vo;

// The screen of a goal event: a strip of day tabs, the chosen day's goals as rows, the points
// boxes over a bar, a red dot on each open day with a claimable goal, and the event's dates.
// The 7-day and 15-day screens are twins; each names its model, table, rows and dates.
class ActiveEventPanel : public BasePanel {
public:
    PLAT_COMPONENT_BASE(ActiveEventPanel)
    static constexpr float kTabWidth = 110;
    static constexpr int32_t kBoxType = 21;

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& = {});
    void radioChangeHandler(int index);
    void HuiClick(int index);
    // Goals without a record first, then claimable, in progress, claimed; equal ranks keep the
    // table's order.
    static int Rank(const StaticActive15Vo& row, const std::optional<GoalRecord>& rec);
    void SortGoals(std::vector<const StaticActive15Vo*>& goals) const;

    plat::Ref<plat::UIPanel> barScroller;
    std::vector<plat::Ref<plat::GameObject>> pts;
    std::vector<plat::Ref<ActiveBox>> boxes;
    plat::Ref<plat::UILabel> txtProgressBar, txtEndTime;
    plat::Ref<plat::Widget> bgSprite;
    plat::Ref<EndlessScrollView> myScroller;
    plat::Ref<SelectGroup> radioGroup;
    plat::Ref<plat::GameObject> topPoint, btmPoint;
    int32_t nowDay = 1;
    int32_t nowSelect = 1;
    bool ifScroll = false;

protected:
    void Start() override;
    void OnDestroyed() override;

    virtual int Pd() const = 0;
    virtual void SendState() = 0;
    virtual int32_t OverDay() const = 0;
    virtual bool TabShown(size_t position) const = 0;
    // The strip's clip offset for the day, or none to leave it.
    virtual std::optional<float> StripOffset(int32_t day) const = 0;
    virtual std::string DateText() const = 0;
    virtual std::vector<const StaticActive15Vo*> DayGoals(int32_t day) const = 0;
    virtual std::vector<const StaticActive15Vo*> BoxRows() const = 0;
    virtual std::optional<GoalRecord> Record(int32_t id) const = 0;
    virtual const char* BarTemplate() const = 0;
    // The fill sprite of the points bar (named apart in the two templates).
    virtual plat::UISprite* ProgressSprite() const = 0;
    // The row data the event's rows read.
    virtual std::any RowData(const StaticActive15Vo* row) const = 0;

    // The clip offset kept within the strip's tabs, so the last tab ends at the view's edge.
    float ClampStrip(float offset, size_t tabs, float tabWidth) const;
    // "2026年1月1日" of a server time in ms, in UTC+8.
    static std::string CalendarDate(int64_t ms);

private:
    void EnableTabs();
    void ScrollStrip();
    void ShowBoxes();
    void ShowDots();

    BusListeners listeners_;
};
