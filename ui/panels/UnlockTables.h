#pragma once

struct UIManagerHooks;

// Fills the panel manager's unlock-gate and open-prompt entries from the configuration tables
// (the system-unlock table and the open-prompt table), once they are loaded.
void InstallUnlockTableHooks(UIManagerHooks& hooks);
