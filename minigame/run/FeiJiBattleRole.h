#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"

// Everything that moves on the run stage. The run panel drops an object through DestroyRole,
// and passes the obstacles-to-gold charge and the big-boost switch on to every live one.
class FeiJiBattleRole : public plat::Component {
public:
    PLAT_COMPONENT(FeiJiBattleRole)

    virtual void FlyIntoScreen() {}
    virtual void FlyOutScreen() {}
    virtual void OnStart() {}
    virtual void DestroyRole(const EventParam&) {}
    virtual void ClearEvt() {}
    virtual void DestroyAnim() {}
    virtual void PushResource() {}
    virtual void ChangeItem(const EventParam&) {}
    virtual void JiaSuBig(const EventParam&) {}

    bool created = false;

protected:
    void Start() override {
        created = true;
        OnStart();
    }
    // The frame's game time (the fixed step's length during a fixed step).
    float FrameDt() const;
    // A per-frame step bound to this object, and its removal.
    void AddFrame(const CallFunction& step);
    void RemoveFrame(const CallFunction& step);
};
