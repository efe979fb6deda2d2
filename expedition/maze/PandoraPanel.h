#pragma once
#include "expedition/maze/MazeDialog.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"

class DropItem;

// The Pandora result (290): the treasure as an item, or the effect laid on the run.
class PandoraPanel : public MazeDialog {
public:
    PLAT_COMPONENT(PandoraPanel)
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Draw() override;
    void BtnClose(plat::GameObject*);

    plat::Ref<plat::GameObject> btnOk, groupReward, groupEvent;
    plat::Ref<DropItem> drop;
    plat::Ref<plat::UILabel> txtEventDesc;
    plat::Ref<plat::UITexture> imgIcon;

protected:
    void OnDestroyed() override;
};
