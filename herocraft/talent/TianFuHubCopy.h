#pragma once

class TianFuModel;

// What the hub keeps of the talents, copied after each message: the talents held, their levels
// and the points.
void CopyToHub(const TianFuModel& m);
