#pragma once
#include "squad/panels/ZuDuiCreateTeamPanel.h"

// Renaming the squad (1095): the founding dialog's tests, then the rename request.
class ZuDuiRenamePanel : public ZuDuiCreateTeamPanel {
public:
    PLAT_COMPONENT(ZuDuiRenamePanel)
    void BtnClick(plat::GameObject* btn) override;
};
