#pragma once

// The simulated battle's model, its route, its screens and its battle result.
void RegisterMoNiZhan();
