#pragma once
#include "ui/panels/BasePanel.h"

// Shown when the early story is done (panel 3009): opens the game's page in the Android store
// the build comes from. However it closes, the story dialogue (3004) closes with it.
class TapTapPanel : public BasePanel {
public:
    PLAT_COMPONENT(TapTapPanel)

    void Fields(plat::FieldVisitor& v) override;
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnGo;

protected:
    void Start() override;
    void OnDestroyed() override;
};
