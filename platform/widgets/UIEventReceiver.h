#pragma once
#include "platform/runtime/Math.h"

namespace plat {

class GameObject;

// Pointer events the UI camera sends to the components of the object it hit (no bubbling to
// parents). A component mixes this in and overrides what it needs; deltas are in UI units.
class UIEventReceiver {
public:
    virtual ~UIEventReceiver() = default;
    virtual void OnUIPress(bool /*pressed*/) {}
    virtual void OnUIClick() {}
    virtual void OnUISelect(bool /*selected*/) {}
    virtual void OnUIDragStart() {}
    virtual void OnUIDrag(Vec2 /*delta*/) {}
    virtual void OnUIDragEnd() {}
    // Another object's drag ended over this one.
    virtual void OnUIDrop(GameObject* /*dragged*/) {}
};

} // namespace plat
