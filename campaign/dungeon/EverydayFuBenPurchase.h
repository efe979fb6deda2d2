#pragma once

// Buys n attempts of a daily dungeon: n requests, one per attempt, then the purchase reports.
void EverydayFuBenPurchase(int type, int n);
