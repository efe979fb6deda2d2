#pragma once

// The rank kind the ranking rows draw for. The ranking screen (RankingPanel) is its owner and
// exposes it as its own (RankingPanel::nowRankType); the quiz ranking sets it through this
// header, without the screen's class.
class RankingRowKind {
public:
    static int nowRankType;
};
