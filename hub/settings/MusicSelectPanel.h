#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Math.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// The background-music picker (367) of the settings panel: the music table's play list, the
// playing track marked. A tap hands the track's row (a StaticMusicVo) to the opener's callback.
class MusicSelectPanel : public BasePanel {
public:
    PLAT_COMPONENT(MusicSelectPanel)

    static constexpr const char* kBarPath = "UI/SetPanel/MusicSelectBar";

    void Fields(plat::FieldVisitor& v) override;
    // Drops the list just below `position` (the opener's button, in the opener's space).
    void Create(CallBackFunctionWithObject callback, plat::Vec3 position);
    void ShowView(const EventParam& obj = {});

    plat::Ref<plat::GameObject> tsContainer;
    plat::Ref<EndlessScrollView> scrollView;
    CallBackFunctionWithObject cb;
};
