#pragma once
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Object.h"

// One pending delayed call.
struct TimeLineData {
    TimeLineCall callback;
    EventParam param;
    float runTime = 0;          // game time at which it is due
    plat::ObjRef callSceneObject; // its owner; the call is dropped once the owner is gone
};

// One-shot delayed calls by game time, each bound to a scene object.
class TimeLine {
public:
    TimeLine();
    ~TimeLine();
    static TimeLine* GetInstance() { return _instance; }

    void AddTimeEvent(const TimeLineCall& call, float delayTime, const EventParam& param, plat::ObjRef owner);
    void RemoveTimeEvent(const TimeLineCall& call);
    void RemoveTimeEventByOwner(plat::ObjRef owner);
    // Runs the due calls, in order of adding; calls added during the pass wait for the next.
    void Update();
    void Clear();

    size_t PendingCount() const { return list.size(); }

    std::vector<TimeLineData> list;
    std::vector<TimeLineData> listClone; // snapshot scratch, empty between passes

private:
    static TimeLine* _instance;
    std::vector<size_t> serials_;     // parallel to list: identity of each entry
    std::vector<size_t> cloneSerials_;
    size_t nextSerial_ = 0;
};

// Game time in seconds as the schedulers see it (the current runtime's scaled clock).
float GameTimeNow();
