#pragma once
#include "platform/runtime/Component.h"

namespace plat {
class UILabel;
}

// Rolls a label's number up from one value to another over 1.5 s, shown as "+N" once it
// moves. It only counts up: a target at or below the start leaves the start shown.
class TweenNumber : public plat::Component {
public:
    PLAT_COMPONENT(TweenNumber)

    // Starts a roll-up on the label, adding the component to its object when missing.
    static TweenNumber* Begin(plat::UILabel* txtLabel, int stNumber, int enNumber);
    void Create(plat::UILabel* txtLabel, int stNumber, int enNumber);

    plat::Ref<plat::UILabel> txtNumber;
    int startNumber = 0;
    int endNumber = 0;
    double lastTime = 0;
    double cdTime = 0;

protected:
    void Update() override;

private:
    double Now() const;
};
