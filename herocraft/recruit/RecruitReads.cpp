#include "herocraft/recruit/RecruitReads.h"

#include "core/DataPool.h"
#include "hub/reddot/RedPointEnv.h"

RecruitReads RecruitReads::reads;

int64_t RecruitReads::Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

bool RecruitReads::ShiLian9Zhe() {
    if (reads.zskaEndTime) return Now() < reads.zskaEndTime();
    // The red dots keep the card's end while the payment feature is not built.
    const auto& pay = RedPointEnv::Reads().pay;
    return pay && Now() < pay->zskaEndTime;
}

bool RecruitReads::XueJingOpen() {
    if (!reads.xueJingStartTime || !reads.xueJingEndTime) return false;
    const int64_t now = Now();
    return reads.xueJingStartTime() < now && now < reads.xueJingEndTime();
}
