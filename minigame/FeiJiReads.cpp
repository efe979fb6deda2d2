#include "minigame/FeiJiReads.h"

#include <memory>

#include "hub/reddot/RedPointReads.h"
#include "minigame/data/FeiJiDataPool.h"

void FeiJiReads::CopyTip(const FeiJiDataPool& pool) { RedPointReads::Get().feiJiTip = std::make_shared<bool>(pool.tip); }
