#pragma once
#include <cstdint>
#include <vector>

class HeroVo;

// The heroes chosen for the three squads (kept in the UI state across screens) and who is free
// to explore. The lists hold plain pointers into the hero model, so they are cleaned by
// identity against the owned records before anything reads them.
class TanSuoChoice {
public:
    static constexpr int kSlots = 6;
    static constexpr int32_t kMainRole = 80000001;
    static constexpr int32_t kExpHero = 81000043;

    // Squad k's list (k from 1); null for another id or before the player data exists.
    static std::vector<HeroVo*>* List(int32_t groupId);
    // Drops entries that are empty, no longer owned or placed in a collection hall.
    static void Clean();
    // The owned heroes that may go: not in a hall, not the main role, in no choice list, and,
    // with `outOfSquads`, in no squad's heroes; with `noExpHero` the experience hero stays out.
    static std::vector<HeroVo*> Free(bool outOfSquads, bool noExpHero);
    static int64_t Power(const std::vector<HeroVo*>& heroes);
    // The hero indexes a start sends: the first six chosen, in slot order.
    static std::vector<int32_t> Indexes(const std::vector<HeroVo*>& heroes);
    // The screen's unlock rule: squad 1 always, 2 and 3 by progress or after a rebirth.
    static bool Open(int32_t groupId);
    static const char* LockText(int32_t groupId);
    static bool Owned(const HeroVo* hero);
};
