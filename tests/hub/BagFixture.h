#pragma once
#include <string>

#include "support/PanelSceneTest.h"

class PackageModel;
struct StaticItemVo;

// The shared scene with the bag registered, tips shown as well as recorded, hand-made item
// rows and a connected session.
class BagTest : public testsupport::PanelSceneTest<> {
protected:
    BagTest();
    ~BagTest() override;

    PackageModel& bag();
    // An item row; returns it for more fields.
    StaticItemVo& AddItem(int32_t id, int32_t subType = 0, bool canUse = true, int32_t useLevel = 1);
};
