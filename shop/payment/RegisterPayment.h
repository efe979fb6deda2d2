#pragma once

// The payment state's route and model, its screens, and what lower layers read of it.
void RegisterPayment();
