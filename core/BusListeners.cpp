/*
 * Registers listeners on the EventCenter singleton and records each pair, so RemoveAll undoes
 * exactly those; without an EventCenter, Add records nothing.
 */
#include "core/BusListeners.h"

#include "core/EventCenter.h"

void BusListeners::Add(int id, const CallBackFunctionWithObject& cb) {
    if (!EventCenter::instance) return;
    EventCenter::instance->AddListener(id, cb);
    added_.emplace_back(id, cb);
}

void BusListeners::RemoveAll() {
    if (EventCenter::instance)
        for (const auto& [id, cb] : added_) EventCenter::instance->RemoveListener(id, cb);
    added_.clear();
}
