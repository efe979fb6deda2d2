#pragma once
#include <deque>
#include <optional>
#include <vector>

#include "core/CallBack.h"
#include "startup/config/StaticHeroPool.h"

// Decides when the pop-ups of newly obtained heroes appear: it learns of new heroes from the
// wax figures (event 1092), queues them so that one pop-up shows at a time, and holds them while
// recruitment or a boss battle plays, to release them at the right moment. Other features open
// a pop-up directly with ShowGetHero; one that comes while another is on screen waits for it.
class HeroFirstGetManager {
public:
    static HeroFirstGetManager& Instance();

    // At each entry into the world: figures already known never pop up.
    void Start();
    // At each reset of the player data: nothing waits any more.
    void Destroy();

    void ShowGetHero(const StaticHeroVo& staticHeroVo);
    // Queues the held pop-ups; returns how many there were.
    int ShowDelayHeroFirstGetPanel();
    // The held heroes in order; the caller shows them itself.
    std::vector<StaticHeroVo> RemoveDelays();
    // Queues heroes taken from the hold that their taker could not show (a recruitment screen
    // closed during its summoning).
    void Queue(const std::vector<StaticHeroVo>& heros);

    void OnLaXiang(const EventParam& = {});
    // A pop-up of the manager closed.
    void OnClose(const StaticHeroVo& hero);

    bool delayStart = false;
    int lastLaXiangCount = 0;
    std::vector<StaticHeroVo> delays;
    std::vector<StaticHeroVo> showList; // queued; the first is on screen
    std::deque<StaticHeroVo> directs;   // direct shows waiting for the screen

private:
    void Enqueue(const StaticHeroVo& hero);
    void Open(const StaticHeroVo& hero, bool queued);
    void Next();
    static int LaXiangCount();

    struct OnScreen {
        StaticHeroVo hero;
        bool queued = false;
    };
    std::optional<OnScreen> onScreen;
    bool listening = false;
};
