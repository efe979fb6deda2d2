#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "ui/panels/PANEL_ID.h"

namespace plat {
class UICamera;
} // namespace plat

// What every scene carries on its UI root: its camera, its id and its back button, and the
// two steps a scene's own subclass may replace to hide and show itself.
class BaseScene : public plat::Component {
public:
    PLAT_COMPONENT(BaseScene)

    void Fields(plat::FieldVisitor& v) override;

    virtual void Hide();
    virtual void Show();

    plat::Ref<plat::UICamera> sceneCamera;
    PANEL_ID sceneId = PANEL_ID::NONE;
    plat::Ref<plat::GameObject> goBackBtn;
};
