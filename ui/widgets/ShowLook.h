#pragma once
#include "platform/runtime/GameObject.h"

// Shows or hides one look object of a widget; a look the template left out is skipped.
inline void ShowLook(const plat::Ref<plat::GameObject>& look, bool on) {
    if (plat::GameObject* go = look.Get()) go->SetActive(on);
}
