#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

// One tab of a SelectGroup. Its looks are separate objects: the group only tells it whether it
// is selected, and the panel whether it may be chosen at all. Rows of tab lists derive from it.
class SelectBtn : public plat::Component {
public:
    PLAT_COMPONENT(SelectBtn)

    void Fields(plat::FieldVisitor& v) override;

    bool Enable() const { return _enable; }
    // Disabled shows only `disable`; enabled shows the look `ifSel` asks for.
    void SetEnable(bool on);
    // Shows `select` or `noSelect` (whichever are present); `disable` stays as it is.
    void SelectChange(bool sel);

    // The group hooks the clicks of the three looks instead of this object.
    bool childClick = false;
    // The tab index this button stands for (not its place in the group).
    int index = 0;
    plat::Ref<plat::GameObject> noSelect;
    plat::Ref<plat::GameObject> select;
    plat::Ref<plat::GameObject> disable;
    bool ifSel = false;
    bool _enable = true;
};
