#pragma once

// The level-up and power-rise overlays: their components, and the line-up model's calls into
// panel 211.
void RegisterLevelUp();
// The three calls of the line-up model into panel 211 (tests reinstall them after clearing).
void InstallLevelUpHooks();
