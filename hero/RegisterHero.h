#pragma once

// The hero feature's wiring: the hero and collection-hall models with their routes (pd 1025,
// 1053, 1073, and pd 1047 into the line-up stand-in until the line-up feature brings its own),
// and the equipment code's view of the heroes. Its components register in
// RegisterHeroComponents. The host calls it once, before the player data is made.
void RegisterHero();
