#pragma once
#include "shop/activity/ActiveEventPanel.h"

// The word-collect tasks (panel 1151): seven day tabs, the points boxes and the end time.
class JiZiTaskPanel : public ActiveEventPanel {
public:
    PLAT_COMPONENT(JiZiTaskPanel)

    void Fields(plat::FieldVisitor& v) override;
    // The end label: the word window's end, or the start plus 18 days while no window is known.
    static std::string EndText(int64_t windowEndMs, int64_t startMs);

    plat::Ref<plat::UISprite> selfProgressBar;

protected:
    int Pd() const override;
    void SendState() override;
    int32_t OverDay() const override;
    bool TabShown(size_t) const override { return true; }
    std::optional<float> StripOffset(int32_t) const override { return std::nullopt; }
    std::string DateText() const override;
    std::vector<const StaticActive15Vo*> DayGoals(int32_t day) const override;
    std::vector<const StaticActive15Vo*> BoxRows() const override;
    std::optional<GoalRecord> Record(int32_t id) const override;
    const char* BarTemplate() const override;
    plat::UISprite* ProgressSprite() const override;
    std::any RowData(const StaticActive15Vo* row) const override { return row; }
};
