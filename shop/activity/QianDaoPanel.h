#pragma once
#include "ui/panels/BasePanel.h"

// The seven-day sign-in (panel 171): seven rows of the template, each drawing itself from the
// payment state, and the role's resource bar above them.
class QianDaoPanel : public BasePanel {
public:
    PLAT_COMPONENT(QianDaoPanel)

    void Show() override;

protected:
    void OnDestroyed() override;
};
