#include "account/register/SmsCountdown.h"

#include "core/DataPool.h"
#include "core/TimeLine.h"

int SmsCountdown::SecondsLeft() {
    const DataPool* pool = DataPool::instance;
    if (!pool) return -1;
    const float now = GameTimeNow();
    if (now - pool->codeTime > kSeconds) return -1;
    return int(pool->codeTime + kSeconds - now);
}

void SmsCountdown::Start() {
    if (DataPool::instance) DataPool::instance->codeTime = GameTimeNow();
}
