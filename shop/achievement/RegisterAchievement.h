#pragma once

// The achievements: both progress models and their routes, the finished-step queue of the
// result messages.
void RegisterAchievement();
// The result messages' slot alone; scene tests clear the panel manager's slots and put it back.
void InstallAchievementHooks();
