#pragma once
#include <cstdint>

// The coin report of a skill spend. The client cannot know what the server took until it
// answers, so a request arms the report with the gold it saw, and the report is made from the
// gold once the hero push answering that request (pd 1025 with its rId) has come; when that
// push arrives before the role push that carries the new gold, the next pd 1001 completes it.
// A refusal (pd 1004) disarms it; a pd 1001 before the answer is ignored.
class SkillSpendReport {
public:
    static void Arm(int requestId, int64_t goldBefore);
    static void Disarm();
    static bool Armed();
};
