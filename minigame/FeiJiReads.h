#pragma once

class FeiJiDataPool;

// What the hub's red dots read of the mini-game, copied whenever it changes.
namespace FeiJiReads {
void CopyTip(const FeiJiDataPool& pool);
}
