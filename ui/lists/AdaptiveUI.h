#pragma once
#include "platform/runtime/Component.h"

// The current UI size, shared by everyone, against the 720 x 1280 the screens are designed
// for. Clip regions scale by width / ManualWidth. The client keeps the designed size; scripts
// may set another and fill the re-layout hook.
class AdaptiveUI : public plat::Component {
public:
    PLAT_COMPONENT(AdaptiveUI)

    static constexpr int ManualWidth = 720;
    static constexpr int ManualHeight = 1280;
    static inline float manualHeight = 0;
    static inline int height = 1280;
    static inline int width = 720;

    // The re-layout hook; nothing to lay out in the client itself.
    virtual void AdaptiveResetUI() {}
    void ScreenSizeChanged() { AdaptiveResetUI(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};
