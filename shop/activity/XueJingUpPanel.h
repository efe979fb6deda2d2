#pragma once
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// The recruitment rate-up window (panel 220): its start and end as UTC+8 calendar hours, and a
// button to the recruitment screen.
class XueJingUpPanel : public BasePanel {
public:
    PLAT_COMPONENT(XueJingUpPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Show() override;
    void BtnZhaoMu(plat::GameObject* = nullptr);
    // "2026年1月1日08时" for a server time in ms.
    static std::string CalendarHour(int64_t ms);

    plat::Ref<plat::GameObject> btnZhaoMu;
    plat::Ref<plat::UILabel> txtStartTime, txtEndTime;

protected:
    void OnDestroyed() override;
};
