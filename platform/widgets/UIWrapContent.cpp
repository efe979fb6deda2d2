/*
 * Reuses a fixed set of children to show a longer list. SortBasedOnScrollMovement finds the panel
 * and scroll view, lays the children out one itemSize apart and binds each through a first
 * WrapContent. After that, Update wraps again whenever the clip offset changes, and UpdateItem
 * reports each moved child with the index its position stands for.
 */
#include "platform/widgets/UIWrapContent.h"

#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"

namespace plat {

void UIWrapContent::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("itemSize", itemSize);
    v.Field("minIndex", minIndex);
    v.Field("maxIndex", maxIndex);
}

// Without a scroll view the list counts as horizontal.
bool UIWrapContent::Vertical() const { return scroll_ && scroll_->movement == ScrollMovement::Vertical; }

void UIWrapContent::Start() {
    if (!panel_) SortBasedOnScrollMovement();
}

void UIWrapContent::SortBasedOnScrollMovement() {
    GameObject* go = gameObject();
    panel_ = go->parent() ? UIPanel::Find(go->parent()) : nullptr;
    scroll_ = go->GetComponentInParent<UIScrollView>();
    const bool vertical = Vertical();
    for (size_t i = 0; i < go->childCount(); ++i) {
        GameObject* ch = go->GetChild(i);
        const Vec3 p = ch->localPosition();
        // Vertical lists grow downwards, so their real indices run 0, -1, -2, and minIndex and
        // maxIndex must be given in those terms.
        const float at = float(i) * float(itemSize);
        ch->SetLocalPosition(vertical ? Vec3{p.x, -at, p.z} : Vec3{at, p.y, p.z});
    }
    // Makes the pass report every child, including those that need no move.
    firstTime = true;
    WrapContent();
    firstTime = false;
}

void UIWrapContent::Update() {
    if (!panel_) return;
    // Wraps whenever the window moved over the content (drags, momentum, springs, tweens).
    const Vec2 o = panel_->clipOffset();
    if (seen_ && o == lastOffset_) return;
    seen_ = true;
    lastOffset_ = o;
    WrapContent();
}

void UIWrapContent::UpdateItem(GameObject* item, int index) {
    if (!onInitializeItem) return;
    const Vec3 p = item->localPosition();
    const float along = Vertical() ? p.y : p.x;
    // Rounding absorbs small position errors: with itemSize 100, a child at 299.9 has real index
    // 3.
    const int real = int(std::lround(along / float(itemSize ? itemSize : 1)));
    auto f = onInitializeItem;
    f(item, index, real);
}

void UIWrapContent::WrapContent() {
    GameObject* go = gameObject();
    if (!panel_) {
        panel_ = go->parent() ? UIPanel::Find(go->parent()) : nullptr;
        scroll_ = go->GetComponentInParent<UIScrollView>();
    }
    if (!panel_ || itemSize <= 0) return;
    const size_t n = go->childCount();
    // Half the length of all children together. Six of size 100 give extents 300 and span 600.
    const float extents = float(itemSize) * float(n) * 0.5f;
    const float span = extents * 2;
    // The window's centre in the content's own space.
    const Rect clip = panel_->LocalClipRect();
    const Vec2 c = clip.center();
    const Vec3 world = panel_->gameObject()->TransformPoint({c.x, c.y, 0});
    const Vec3 centre = go->InverseTransformPoint(world);
    const bool vertical = Vertical();
    // Equal limits, such as 0 and 0, mean an endless list.
    const bool ranged = minIndex != maxIndex;
    bool allWithinRange = true;
    for (size_t i = 0; i < n; ++i) {
        GameObject* t = go->GetChild(i);
        Vec3 p = t->localPosition();
        const float distance = vertical ? p.y - centre.y : p.x - centre.x;
        float move = 0;
        // With those numbers and the centre at 310, a child at 0 is 310 behind, so it jumps to 600
        // and becomes index 6. Moving by the whole span keeps the spacing even.
        if (distance < -extents) move = span;
        else if (distance > extents) move = -span;
        if (move != 0) {
            Vec3 q = p;
            (vertical ? q.y : q.x) += move;
            const int real = int(std::lround((vertical ? q.y : q.x) / float(itemSize)));
            if (!ranged || (minIndex <= real && real <= maxIndex)) {
                t->SetLocalPosition(q);
                UpdateItem(t, int(i));
            } else {
                // One child refused by the range is enough to switch the scroll view's restriction
                // on below; a pass with none switches it off.
                allWithinRange = false;
                // It stays where it is, but a first pass still binds it once.
                if (firstTime) UpdateItem(t, int(i));
            }
        } else if (firstTime) {
            UpdateItem(t, int(i));
        }
    }
    // At an end of the range the items stop wrapping; the view then keeps the content inside.
    if (scroll_) scroll_->restrictWithinPanel = !allWithinRange;
}

} // namespace plat
