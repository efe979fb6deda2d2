#pragma once
#include <functional>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace plat {

class UIPanel;
class UIScrollView;

// A fixed set of equal items under a scroll view's content object that wrap around: an item that
// scrolls more than half the set's length out of the window is moved to the other end and
// re-bound. An item's real index is its position along the axis divided by itemSize (rounded);
// with minIndex < maxIndex, items never move to a real index outside [minIndex, maxIndex].
class UIWrapContent : public Component {
public:
    PLAT_COMPONENT(UIWrapContent)

    void Fields(FieldVisitor& v) override;

    int itemSize = 100;
    int minIndex = 0;
    int maxIndex = 0;
    // The next wrap pass binds every item, not only the moved ones.
    bool firstTime = false;
    // (item, its place among the children, its real index).
    std::function<void(GameObject*, int, int)> onInitializeItem;

    // Lays the children out from 0 along the axis, itemSize apart, then binds them all.
    void SortBasedOnScrollMovement();
    // One wrap pass over the children.
    void WrapContent();

    void Start() override;
    void Update() override;

private:
    bool Vertical() const;
    void UpdateItem(GameObject* item, int index);

    UIPanel* panel_ = nullptr;
    UIScrollView* scroll_ = nullptr;
    Vec2 lastOffset_{};
    bool seen_ = false;
};

} // namespace plat
