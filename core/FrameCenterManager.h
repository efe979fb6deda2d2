#pragma once
#include <cstdint>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Object.h"

// A callback list run once per frame (instance) or once per fixed step (fixInstance); each
// callback is bound to a scene object and dropped once that object is gone. The most recently
// added callback runs first.
class FrameCenterManager {
public:
    static FrameCenterManager* instance;
    static FrameCenterManager* fixInstance;

    void AddListener(plat::ObjRef owner, const CallFunction& df);
    // Matched by the callback alone.
    void RemoveListener(plat::ObjRef owner, const CallFunction& df);
    void Update();

    std::vector<CallFunction> list;
    std::vector<plat::ObjRef> goList;

private:
    std::vector<uint64_t> ranInPass_; // parallel: the pass in which the entry last ran
    uint64_t pass_ = 0;
};
