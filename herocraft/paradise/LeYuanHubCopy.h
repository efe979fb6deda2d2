#pragma once

class LeYuanModel;

// The templates of the heroes in the paradise, copied for the red dots after each message.
void CopyToHub(const LeYuanModel& m);
