#pragma once
#include <string>
#include <vector>

struct StaticGameLevelVo;

// What the story screens read of the campaign: the idle level and its level row.
struct StoryProgress {
    static int GuajiLevel();
    static const StaticGameLevelVo* LevelRow(int levelId);
    // The chapter and level numbers of a level name ("x-1-21" gives "1-21"); empty when the name
    // has fewer than three parts.
    static std::string ShortName(const std::string& levelName);
};
