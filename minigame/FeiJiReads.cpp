/*
 * Replaces the hub's copy of the entry hint with a newly allocated value.
 */
#include "minigame/FeiJiReads.h"

#include <memory>

#include "hub/HubReads.h"
#include "minigame/data/FeiJiDataPool.h"

void FeiJiReads::CopyTip(const FeiJiDataPool& pool) { HubReads::Get().feiJiTip = std::make_shared<bool>(pool.tip); }
