#pragma once
#include <vector>

#include "ui/panels/BasePanel.h"

class ZhenRongTuiJianBar;

// The recommended line-ups (panel 1057): rows of five fixed heroes, each row drawing itself
// when shown; opened only by its id.
class ZhenRongTuiJianPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhenRongTuiJianPanel)

    void Fields(plat::FieldVisitor& v) override;

    std::vector<plat::Ref<ZhenRongTuiJianBar>> bars;
};
