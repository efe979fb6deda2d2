#pragma once

// What the ranking screen (186) is opened with: the ranking it shows first.
struct RankingArgs {
    int rankId = 0;
};
