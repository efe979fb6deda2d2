#pragma once
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// The verdict on one answer (panel 1023), opened by the panel manager for the quiz's result
// message: the points won (3 right, 1 wrong) and the time the answer took.
class DaTiResultPanel : public BasePanel {
public:
    PLAT_COMPONENT(DaTiResultPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    plat::Ref<plat::GameObject> objWin, objLose;
    plat::Ref<plat::UILabel> txtJiFen, txtJiFen1, txtTime, txtTime1;
};
