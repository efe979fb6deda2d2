#pragma once
#include <optional>
#include <string>
#include <utility>

#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollerBar.h"

// One line of the squad log: the time and what happened.
class ZuDuiInfoBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ZuDuiInfoBar)
    static constexpr const char* kTemplate = "UI/ZuDuiZhanPanel/ZuDuiInfoBar";

    // The time text and the event text of a log line; none (logged) when the line is short of
    // its form's fields or its time is not a number.
    static std::optional<std::pair<std::string, std::string>> Format(const std::string& line);

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<plat::UILabel> txtTime, txtDesc;
};
