#pragma once
#include <cstdint>
#include <string>

// The diamond spends of the talent screens (a point bought, a group reset), reported to the
// channel once the server's talent message answers them: the client cannot know a spend was
// taken before that, and a pd 1004 answering a talent request in between is a refusal that
// drops the oldest waiting report.
class TianFuSpendReport {
public:
    static void Arm(const std::string& reason, int32_t diamonds);
    // Drops what waits (a new player-data root).
    static void Clear();
    static size_t Waiting();
    // The answers, called from the talent routes.
    static void OnTianFu();
    static void OnResult(int requestId);
};
