#pragma once
#include "ui/lists/EndlessScrollerBar.h"

class LaoQuQianDaoCell;

// A row of three days of the challenge sign-in (data: a LaoQuGroup).
class LaoQuQianDaoBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(LaoQuQianDaoBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<LaoQuQianDaoCell> cell0, cell1, cell2;
};
