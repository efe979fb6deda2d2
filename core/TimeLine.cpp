/*
 * Keeps pending calls in list, with serials_ beside it giving each entry an identity; the two must
 * grow and shrink together. Update walks a snapshot, because a callback may add or remove entries
 * while the pass runs.
 */
#include "core/TimeLine.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"

TimeLine* TimeLine::_instance = nullptr;

float GameTimeNow() {
    plat::Runtime* rt = plat::Runtime::Current();
    return rt ? float(rt->clock().time) : 0.0f;
}

TimeLine::TimeLine() {
    _instance = this;
    list.reserve(64);
    listClone.reserve(64);
}

TimeLine::~TimeLine() {
    // A newer TimeLine may already have taken the pointer, and it must stay registered.
    if (_instance == this) _instance = nullptr;
}

void TimeLine::AddTimeEvent(const TimeLineCall& call, float delayTime, const EventParam& param, plat::ObjRef owner) {
    list.push_back({call, param, GameTimeNow() + delayTime, owner});
    serials_.push_back(nextSerial_++);
}

void TimeLine::RemoveTimeEvent(const TimeLineCall& call) {
    // Walks backwards so that an erase does not shift entries still to be visited.
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].callback == call) {
            list.erase(list.begin() + long(i));
            serials_.erase(serials_.begin() + long(i));
        }
}

void TimeLine::RemoveTimeEventByOwner(plat::ObjRef owner) {
    // A destroyed owner compares equal to an absent one.
    const bool ownerGone = !owner.Alive();
    for (size_t i = list.size(); i-- > 0;) {
        const plat::ObjRef& o = list[i].callSceneObject;
        // Passing an owner that is gone therefore removes the entries of every owner that is gone.
        const bool match = ownerGone ? !o.Alive() : o == owner;
        if (match) {
            list.erase(list.begin() + long(i));
            serials_.erase(serials_.begin() + long(i));
        }
    }
}

void TimeLine::Update() {
    if (list.empty()) return;
    listClone = list; // reuses listClone's capacity
    cloneSerials_ = serials_;
    const float now = GameTimeNow();
    for (size_t i = 0; i < listClone.size(); ++i) {
        TimeLineData& e = listClone[i];
        if (e.runTime > now) continue;
        // A due entry whose owner is gone is not run, but is still removed below.
        if (e.callback && e.callSceneObject.Alive()) e.callback(e.param);
        // Remove it from the live list (it may already be gone: cancelled or cleared).
        auto it = std::find(serials_.begin(), serials_.end(), cloneSerials_[i]);
        // Positions may have shifted since the snapshot: with serials 4, 5, 6 and entry 4 removed,
        // serial 6 is now at index 1, not 2.
        if (it != serials_.end()) {
            const long at = long(it - serials_.begin());
            list.erase(list.begin() + at);
            serials_.erase(it);
        }
    }
    listClone.clear();
    cloneSerials_.clear();
}

void TimeLine::Clear() {
    list.clear();
    serials_.clear();
}
