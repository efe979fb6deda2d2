#pragma once

class MoNiZhanModel;

// What the red dots read of the simulated battle, copied after each message.
void CopyToHub(const MoNiZhanModel& m);
