#include "platform/widgets/UIDragScrollView.h"

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIScrollView.h"

namespace plat {

void UIDragScrollView::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("scrollView", scrollView);
}

UIScrollView* UIDragScrollView::Target() {
    // Looked up again while unset: a pooled row may have moved under another view.
    if (!scrollView) scrollView = gameObject()->GetComponentInParent<UIScrollView>();
    return scrollView.Get();
}

void UIDragScrollView::OnUIPress(bool pressed) {
    if (UIScrollView* sv = Target()) sv->Press(pressed);
}

void UIDragScrollView::OnUIDrag(Vec2 delta) {
    if (UIScrollView* sv = Target()) sv->Drag(delta);
}

} // namespace plat
