#include "ui/anim/HideEft.h"

#include "core/TimeLine.h"
#include "platform/runtime/GameObject.h"

void HideEft::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("obj", obj);
    v.Field("hideTime", hideTime);
    v.Field("hide", hide);
}

void HideEft::OnEnabled() {
    // Hidden early by someone else, the effect would otherwise keep the old deadline and vanish
    // as soon as it is shown again.
    hide = true;
}

void HideEft::Update() {
    const float now = GameTimeNow();
    if (hide) {
        nowTime = now + hideTime;
        hide = false;
    }
    if (now > nowTime) {
        hide = true;
        gameObject()->SetActive(false);
        if (plat::GameObject* other = obj.Get()) other->SetActive(false);
    }
}
