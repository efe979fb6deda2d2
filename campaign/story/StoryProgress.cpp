/*
 * Lookups that tolerate missing data: without a pool, hook or table the idle level is 0 and the
 * row is null, so callers need to test only the result.
 */
#include "campaign/story/StoryProgress.h"

#include "core/DataPool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelPool.h"

int StoryProgress::GuajiLevel() {
    const DataPool* pool = DataPool::instance;
    return pool && pool->hooks.guajiLevel ? pool->hooks.guajiLevel() : 0;
}

const StaticGameLevelVo* StoryProgress::LevelRow(int levelId) {
    const StaticDataPool* tables = StaticDataPool::instance;
    return tables && tables->staticGameLevelPool ? tables->staticGameLevelPool->GetStaticDataVo(levelId) : nullptr;
}

// "x-1-21" splits into "x", "1" and "21"; any part after the third is dropped.
std::string StoryProgress::ShortName(const std::string& levelName) {
    std::vector<std::string> parts(1);
    for (char c : levelName) {
        if (c == '-') parts.emplace_back();
        else parts.back() += c;
    }
    return parts.size() < 3 ? std::string() : parts[1] + "-" + parts[2];
}
