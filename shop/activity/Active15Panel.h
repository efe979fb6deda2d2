/*
 * Binds the shared event screen to the 15-day event by overriding its hooks for data, requests and
 * layout. The base class decides when each hook runs, so they hold no drawing state beyond the
 * fill sprite reference.
 */
#pragma once
#include "shop/activity/ActiveEventPanel.h"

// The 15-day event (panel 1004): every tab of the template, and the instant its button goes.
class Active15Panel : public ActiveEventPanel {
public:
    PLAT_COMPONENT(Active15Panel)

    void Fields(plat::FieldVisitor& v) override;

    plat::Ref<plat::UISprite> selfProgressBar;

protected:
    int Pd() const override;
    void SendState() override;
    int32_t OverDay() const override;
    bool TabShown(size_t) const override { return true; }
    std::optional<float> StripOffset(int32_t day) const override;
    std::string DateText() const override;
    std::vector<const StaticActive15Vo*> DayGoals(int32_t day) const override;
    std::vector<const StaticActive15Vo*> BoxRows() const override;
    std::optional<GoalRecord> Record(int32_t id) const override;
    const char* BarTemplate() const override;
    plat::UISprite* ProgressSprite() const override;
    // The std::any holds exactly a `const StaticActive15Vo*`; a reader has to cast to that same
    // type.
    std::any RowData(const StaticActive15Vo* row) const override { return row; }
};
