#pragma once

class EveryDayTaskModel;

// What the task tab's dot reads, copied after each message: the listed tasks and the chests still
// listed.
void CopyToHub(const EveryDayTaskModel& m);
