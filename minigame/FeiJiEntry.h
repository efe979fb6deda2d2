#pragma once

// The way into the mini-game: the activity hub's aeroplane button (and the drive step
// `call feiji`) calls Open.
class FeiJiEntry {
public:
    // Refused with a tip while a dungeon or boss battle runs; otherwise opens the run panel
    // (1916), then the main panel (1915) over it, clears the data root's `tip` and raises 2004
    // without an argument so the hub's aeroplane dot goes out. False when refused or when the
    // main panel did not open.
    static bool Open();
};
