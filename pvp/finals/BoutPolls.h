#pragma once
#include <cstdint>
#include <map>
#include <vector>

// The result requests of a finals board: each undecided bout is asked for from a second after
// its start, then every five seconds, until the board forgets it (its winner arrived).
class BoutPolls {
public:
    static constexpr int64_t kFirstPoll = 1000, kPollEvery = 5000;

    // Starts asking for the bout unless it is asked for already.
    void Watch(int32_t rank, int64_t boutStart);
    void Forget(int32_t rank) { times.erase(rank); }
    // The bouts to ask for at `now`, each moved on by five seconds; a bout first seen long after
    // its start is asked for now and then every five seconds.
    std::vector<int32_t> Due(int64_t now);
    bool Empty() const { return times.empty(); }

    std::map<int32_t, int64_t> times; // bout -> server time of its next request
};
