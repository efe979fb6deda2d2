#pragma once

class KuangYeZhanChangModel;
class ZhanChangModel;

// What the hub and the red dots read of the battlefield and its event copy, copied from the
// model as each message left it.
void CopyToHub(const ZhanChangModel& m);
void CopyToHub(const KuangYeZhanChangModel& m);
