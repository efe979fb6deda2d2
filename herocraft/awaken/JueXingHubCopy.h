#pragma once

class JueXingModel;

// The red dots' copy of awakening, made after each message: the running task and the awakened
// templates.
void CopyToHub(const JueXingModel& m);
