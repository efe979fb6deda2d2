#pragma once
#include "shop/activity/ActiveEventPanel.h"

// The 7-day event (panel 1005): as many tabs as the table has days, dates from the first to the
// last day.
class Active7Panel : public ActiveEventPanel {
public:
    PLAT_COMPONENT(Active7Panel)
    // A week's tabs fit the screen side by side.
    static constexpr float kTabStep = 100;

    void Fields(plat::FieldVisitor& v) override;

    plat::Ref<plat::UISprite> progress;
    int32_t activeType = 7;

protected:
    void Start() override;
    int Pd() const override;
    void SendState() override;
    int32_t OverDay() const override;
    bool TabShown(size_t position) const override { return int32_t(position) < activeType; }
    std::optional<float> StripOffset(int32_t day) const override;
    std::string DateText() const override;
    std::vector<const StaticActive15Vo*> DayGoals(int32_t day) const override;
    std::vector<const StaticActive15Vo*> BoxRows() const override;
    std::optional<GoalRecord> Record(int32_t id) const override;
    const char* BarTemplate() const override;
    plat::UISprite* ProgressSprite() const override;
    std::any RowData(const StaticActive15Vo* row) const override;
};
