#pragma once

// The player-versus-player modes, one registration a sub-folder.
void RegisterPvp();
