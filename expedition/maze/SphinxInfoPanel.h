#pragma once
#include "expedition/maze/MazeDialog.h"
#include "platform/widgets/UILabel.h"

// The Sphinx's verdict (296); on closing it leads to the result or the fight.
class SphinxInfoPanel : public MazeDialog {
public:
    PLAT_COMPONENT(SphinxInfoPanel)
    void Fields(plat::FieldVisitor& v) override;
    void Draw() override;

    plat::Ref<plat::UILabel> txtDesc;

protected:
    void OnDestroyed() override;
};
