#pragma once
#include <vector>

#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}
class FeiJiChengJiuBar;
class SelectGroup;

// The achievement steps of one kind at a time (1917), the reached ones lit and the one in
// effect marked; drawn on opening and on each tab change only.
class FeiJiChengJiuPanel : public BasePanel {
public:
    PLAT_COMPONENT(FeiJiChengJiuPanel)

    void Fields(plat::FieldVisitor& v) override;
    void OnSelect(int kind);
    void ShowView();

    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::UILabel> txtNum;
    std::vector<plat::Ref<FeiJiChengJiuBar>> chengjius;
    int nowType = 1;

protected:
    void Start() override;
};
