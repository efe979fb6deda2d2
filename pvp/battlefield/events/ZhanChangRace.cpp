/*
 * Maps a race number to its icon path, with 1 to 7 picking their own word.
 */
#include "pvp/battlefield/events/ZhanChangRace.h"

namespace ZhanChangRace {

std::string Icon(int race) {
    static constexpr const char* kWords[] = {"renzu", "shouzu", "tianshizu", "emozu", "wanglingzu",
                                             "longzu", "jinglingzu", "xiyizu"};
    // Anything outside 1 to 7 falls back to entry 0, keeping the index inside the array.
    const char* word = race >= 1 && race <= 7 ? kWords[race] : kWords[0];
    return std::string("PicRes/zhongzufenlei/") + word;
}

} // namespace ZhanChangRace
