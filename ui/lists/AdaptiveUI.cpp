/*
 * Subscribes to the UI camera's resize events on creation, runs the layout hook once straight
 * away, and unsubscribes on destruction with a reference to the same object.
 */
#include "ui/lists/AdaptiveUI.h"

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UICamera.h"

namespace {
plat::UICamera* CameraOf(const plat::Component& c) {
    const plat::GameObject* go = c.gameObject();
    return go && go->runtime() ? plat::UICamera::Find(*go->runtime()) : nullptr;
}
} // namespace

void AdaptiveUI::OnCreated() {
    if (plat::UICamera* cam = CameraOf(*this)) {
        // Weak, so a resize arriving after the component is gone does nothing.
        plat::Ref<AdaptiveUI> self(this);
        cam->AddResizeListener(plat::ObjRef(this), [self] {
            if (AdaptiveUI* a = self.Get()) a->ScreenSizeChanged();
        });
    }
    AdaptiveResetUI();
}

void AdaptiveUI::OnDestroyed() {
    if (plat::UICamera* cam = CameraOf(*this)) cam->RemoveResizeListener(plat::ObjRef(this));
}
