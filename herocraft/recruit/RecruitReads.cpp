#include "herocraft/recruit/RecruitReads.h"

#include "core/DataPool.h"

RecruitReads RecruitReads::reads;

int64_t RecruitReads::Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

bool RecruitReads::ShiLian9Zhe() {
    return reads.zskaEndTime && Now() < reads.zskaEndTime();
}

bool RecruitReads::XueJingOpen() {
    if (!reads.xueJingStartTime || !reads.xueJingEndTime) return false;
    const int64_t now = Now();
    return reads.xueJingStartTime() < now && now < reads.xueJingEndTime();
}
