#pragma once
#include "platform/runtime/Component.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat

// The caption of a main-screen feature button: unlocked in full colour, locked greyed out.
class MainBtnState : public plat::Component {
public:
    PLAT_COMPONENT(MainBtnState)

    void Fields(plat::FieldVisitor& v) override;
    void SetStateOpen(bool bl);
    bool IsOpen() const { return open_; }

    plat::Ref<plat::UISprite> imgDi;
    plat::Ref<plat::UISprite> imgIcon;
    plat::Ref<plat::UILabel> text;

private:
    bool open_ = true;
};
