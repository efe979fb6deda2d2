#pragma once

class LianZhiModel;

// The main screen's copy of timed refining, made after each message. The screen checks the clocks
// on the copy; the mark it sets lands in the model, slot for slot, since the copy is made in the
// model's order.
void CopyToHub(const LianZhiModel& m);
