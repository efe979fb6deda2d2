#pragma once

class JiaYuanModel;

// The main hub's copy of the own home: the street its home button reads and what the home red
// dot tests. Refreshed on every own home message and whenever the read list is saved.
void CopyHomeToHub(const JiaYuanModel& own);
