#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UICamera;
class Widget;
} // namespace plat

// A slider: while its knob is held the knob follows the pointer along the track (the track
// widget's width is the range), and the value is the knob's share of that width, 0 .. 1.
class SelfSlideBar : public plat::Component {
public:
    PLAT_COMPONENT(SelfSlideBar)

    void Fields(plat::FieldVisitor& v) override;

    float NowValue() const { return nowValue; }
    // Clamped to 0 .. 1; puts the knob there.
    void NowValue(float value);

    plat::Ref<plat::GameObject> btn;
    plat::Ref<plat::Widget> uiWidget;
    plat::Ref<plat::Widget> imgDi;
    CallFunction OnChanging;
    CallFunction OnChanged;
    bool ifPress = false;
    plat::Ref<plat::UICamera> uiCamera;
    int lastPos = 0;
    float nowValue = 0;
    bool changing = false;

protected:
    void Start() override;
    void Update() override;

private:
    int TrackWidth() const;
};
