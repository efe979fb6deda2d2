#pragma once
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/widgets/Tween.h"

// Plays a group of toolkit tweens as one; its duration is the latest end among them.
class TweenController : public plat::Component {
public:
    PLAT_COMPONENT(TweenController)

    void Fields(plat::FieldVisitor& v) override;

    float GetDuration() const { return duration; }
    void PlayForward();
    void PlayReverse();
    void ResetToBeginning();
    // Jumps every tween to its end.
    void Finish();

    std::vector<plat::Ref<plat::Tween>> tws;
    float duration = 0;

protected:
    void OnCreated() override;
};
