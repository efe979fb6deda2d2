#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"

// A timed light effect made of the particle systems under its object: hidden until started,
// shown delayTime seconds after StartPlay and hidden again lightTime seconds after it.
class LightBase : public plat::Component {
public:
    PLAT_COMPONENT(LightBase)

    void Fields(plat::FieldVisitor& v) override;

    // A second start replaces the pending one, counted from the new call.
    virtual void StartPlay();
    virtual void StopPlay();
    virtual void DelayPlay(const EventParam& obj);
    virtual void EndPlay(const EventParam& obj);
    // Drops the pending start and end.
    virtual void Destroy();

    float delayTime = 0;
    float lightTime = 0;

protected:
    void OnCreated() override;

private:
    void CancelPending();
};
