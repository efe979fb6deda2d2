#pragma once

class LaXiangModel;

// The red dots' copy of the wax figures and of the dungeon state the model holds, made after each
// message.
void CopyToHub(const LaXiangModel& m);
