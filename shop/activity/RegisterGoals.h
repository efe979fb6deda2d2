#pragma once

// The goal events and sign-ins: their models and routes, the red dots' reads of them, the
// experience-bonus and 15-day slots of the lower layers, and their screens.
void RegisterGoals();
