#include "core/FrameCenterManager.h"

#include <algorithm>

FrameCenterManager* FrameCenterManager::instance = nullptr;
FrameCenterManager* FrameCenterManager::fixInstance = nullptr;

void FrameCenterManager::AddListener(plat::ObjRef owner, const CallFunction& df) {
    if (!owner.Alive()) return;
    if (std::find(list.begin(), list.end(), df) != list.end()) return;
    list.push_back(df);
    goList.push_back(owner);
    // Added during a pass: first runs on the next pass.
    ranInPass_.push_back(pass_);
}

void FrameCenterManager::RemoveListener(plat::ObjRef, const CallFunction& df) {
    auto it = std::find(list.begin(), list.end(), df);
    if (it == list.end()) return;
    const long i = long(it - list.begin());
    list.erase(it);
    goList.erase(goList.begin() + i);
    ranInPass_.erase(ranInPass_.begin() + i);
}

void FrameCenterManager::Update() {
    ++pass_;
    // From the last to the first. A callback may remove entries below it, which shifts those
    // still to visit; the pass stamp keeps an entry from running twice, and the index is
    // clamped to the shrunken list.
    for (size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) {
            if (list.empty()) break;
            i = list.size() - 1;
        }
        if (ranInPass_[i] == pass_) continue;
        if (!goList[i].Alive()) {
            list.erase(list.begin() + long(i));
            goList.erase(goList.begin() + long(i));
            ranInPass_.erase(ranInPass_.begin() + long(i));
            continue;
        }
        ranInPass_[i] = pass_;
        CallFunction cb = list[i]; // the callback may remove itself
        cb();
    }
}
