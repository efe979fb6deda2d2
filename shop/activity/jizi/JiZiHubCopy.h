#pragma once

class JiZiModel;

// The red dots' own copy of the word-collect event, made after each message and before its event.
void CopyToHub(const JiZiModel& m);
