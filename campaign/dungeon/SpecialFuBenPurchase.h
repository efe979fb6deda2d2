#pragma once

// Buys n attempts of a special dungeon: n requests, one per attempt, then the purchase reports.
void SpecialFuBenPurchase(int type, int n);
