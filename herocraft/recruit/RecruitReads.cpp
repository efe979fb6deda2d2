/*
 * Answers whether the ten-pull discount and the event window hold now, comparing the server clock
 * with hook times, end points excluded.
 */
#include "herocraft/recruit/RecruitReads.h"

#include "core/DataPool.h"

RecruitReads RecruitReads::reads;

bool RecruitReads::ShiLian9Zhe() {
    return reads.zskaEndTime && DataPool::ServerNow() < reads.zskaEndTime();
}

bool RecruitReads::XueJingOpen() {
    if (!reads.xueJingStartTime || !reads.xueJingEndTime) return false;
    const int64_t now = DataPool::ServerNow();
    return reads.xueJingStartTime() < now && now < reads.xueJingEndTime();
}
