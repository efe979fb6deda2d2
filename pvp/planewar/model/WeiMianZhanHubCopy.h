#pragma once

class WeiMianZhanModel;

// What the main screen and the red dots read of the plane war's season, copied after each
// message that changes it.
void CopyToHub(const WeiMianZhanModel& m);
