#pragma once
#include <cstdint>
#include <string>

// The two-step first-time guide: step 1 at the first take-off (the run finishes it 2 s later),
// step 2 at the end of that run (finished by the main panel's upgrade button). The last
// finished step is stored per role, so a step shows until it is finished once; steps only
// move forward, one at a time.
class FeiJiGuideManager {
public:
    static FeiJiGuideManager* instance; // the one made last (each main panel makes one)

    FeiJiGuideManager();
    ~FeiJiGuideManager();
    FeiJiGuideManager(const FeiJiGuideManager&) = delete;
    FeiJiGuideManager& operator=(const FeiJiGuideManager&) = delete;

    // Reads the stored step; shows panel 1926 on step `id` when it is the next one.
    void ShowGuide(int32_t id);
    // Against the step in memory (0 until the first ShowGuide): when `id` is the next one,
    // stores it and closes panel 1926.
    void FinishGuide(int32_t id);
    // The setting the progress is stored under: the role id + "|GuideId".
    static std::string StoreKey();

    int32_t nowStep = 0;
};
