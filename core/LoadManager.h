#pragma once
#include <string>

// The main scenes change through the loading screen: the target is remembered and the small
// loading scene opens at once, which then brings the target in when everything is ready.
class LoadManager {
public:
    // Drops every pending delayed call (they belong to the scene being left).
    static void LoadSceen(const std::string& scName);
    // The same through the battle loading scene.
    static void LoadBattleSceen(const std::string& scName);

private:
    static void LoadThrough(const std::string& scName, const char* loadingScene);
};
