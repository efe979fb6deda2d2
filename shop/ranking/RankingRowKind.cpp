/*
 * Holds the single shared rank kind, 0 until a screen sets it.
 */
#include "shop/ranking/RankingRowKind.h"

int RankingRowKind::nowRankType = 0;
