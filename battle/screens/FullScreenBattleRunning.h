#pragma once

// Whether the full-screen panel is open on a battle that has not ended: features above read it
// (a record that arrives waits for that end) without the panel's class.
bool FullScreenBattleRunning();
