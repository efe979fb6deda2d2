/*
 * Gives stage objects their frame time and a per-frame step registered under their own game
 * object.
 */
#include "minigame/run/FeiJiBattleRole.h"

#include "core/FrameCenterManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"

float FeiJiBattleRole::FrameDt() const {
    const plat::Runtime* rt = gameObject() ? gameObject()->runtime() : nullptr;
    // Without a runtime the time is zero, so movement scaled by it stands still.
    return rt ? float(rt->clock().deltaTime) : 0.f;
}

void FeiJiBattleRole::AddFrame(const CallFunction& step) {
    if (FrameCenterManager::instance) FrameCenterManager::instance->AddListener(plat::ObjRef(gameObject()), step);
}

void FeiJiBattleRole::RemoveFrame(const CallFunction& step) {
    if (FrameCenterManager::instance) FrameCenterManager::instance->RemoveListener(plat::ObjRef(gameObject()), step);
}
