#pragma once

class ZhenYingModel;

// What the main screen and the red dots read of the camp war, copied after each message that
// changes it.
void CopyToHub(const ZhenYingModel& m);
