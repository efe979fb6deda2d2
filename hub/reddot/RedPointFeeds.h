#pragma once

// Copies what the red dots read of the features that have landed below the hub (the daily and
// special dungeons, the world boss, the two boss events, skill specialisation) from their models
// into the hub's reads. The hub refreshes them right before it evaluates the predicates that read
// them, so a dot never lags behind a model the hub's own message handlers did not see change
// (the special dungeons count by campaign progress, which arrives on another message). A model
// the pool does not hold leaves its read as it is.
class RedPointFeeds {
public:
    static void Dungeons();
    static void Bosses();
    static void ZhuanJing();
    static void All() {
        Dungeons();
        Bosses();
        ZhuanJing();
    }
};
