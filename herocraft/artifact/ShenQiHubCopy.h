#pragma once

class ShenQiModel;

// The red dots' copy of the artifacts, made after each message: the running task, the main
// role's artifact in use, and the templates whose artifact is activated (the main role's once one
// is in use).
void CopyToHub(const ShenQiModel& m);
