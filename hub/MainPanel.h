#pragma once
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// The main screen, opened by the main scene's manager for as long as the scene lives. For now
// it shows the player's name (as each role record brings it) and runs the intro steps that
// name a new role.
class MainPanel : public BasePanel {
public:
    PLAT_COMPONENT(MainPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    // The intro steps, at start and on every GuideEvent (fired when an intro panel closes).
    void ShowGuide(const EventParam& obj = {});

    plat::Ref<plat::UILabel> txtName;
    bool initYinYue = false;

protected:
    void OnDestroyed() override;

private:
    void ShowName(const EventParam& obj = {});

    bool listening_ = false;
};
