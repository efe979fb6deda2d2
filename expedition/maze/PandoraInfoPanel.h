#pragma once
#include "expedition/maze/MazeDialog.h"
#include "platform/widgets/UILabel.h"

// What the opened Pandora box held (295); on closing it leads to the result or the fight.
class PandoraInfoPanel : public MazeDialog {
public:
    PLAT_COMPONENT(PandoraInfoPanel)
    void Fields(plat::FieldVisitor& v) override;
    void Draw() override;

    plat::Ref<plat::UILabel> txtDesc;

protected:
    void OnDestroyed() override;
};
