#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

class EndlessScrollView;

// Tries out the endless list with two row templates and four buttons: jump to `index`, jump to
// the horizontal offset `offset`, clear, and refill with bar1Num rows of "Test0" and bar2Num
// rows of "Test1" numbered on from 0.
class TestSelfScrollerView : public plat::Component {
public:
    PLAT_COMPONENT(TestSelfScrollerView)

    void Fields(plat::FieldVisitor& v) override;

    plat::Ref<EndlessScrollView> warpContent;
    int index = 0;
    float offset = 0;
    int bar1Num = 5;
    int bar2Num = 5;
    plat::Ref<plat::GameObject> btnMoveToIndex;
    plat::Ref<plat::GameObject> btnMoveToOffset;
    plat::Ref<plat::GameObject> btnClear;
    plat::Ref<plat::GameObject> btnInit;

    void BtnClick(plat::GameObject* goObj);

protected:
    void Start() override;
};
