#pragma once

// The daily challenges: the daily and special dungeons, the daily hub, the world boss and the
// two boss events: their models and routes, their components. The host calls it once.
void RegisterDungeons();
