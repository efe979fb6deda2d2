#pragma once
#include "ui/panels/BasePanel.h"

// Asks the iOS host to open the game's review page in the store (panel 3010). However it
// closes, the story dialogue (3004) closes with it.
class IOSCommentPanel : public BasePanel {
public:
    PLAT_COMPONENT(IOSCommentPanel)

    void Fields(plat::FieldVisitor& v) override;
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnGo;

protected:
    void Start() override;
    void OnDestroyed() override;
};
