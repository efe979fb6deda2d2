#pragma once
#include "ui/panels/BasePanel.h"

// The account-recovery panel: its template carries it, it has no behaviour of its own.
class AccountFindPanel : public BasePanel {
public:
    PLAT_COMPONENT(AccountFindPanel)
};
