#pragma once

class PayModel;

// The red dots' own copy of the payment state and the cumulative top-up, made after every message.
void CopyToHub(const PayModel& m);
