/*
 * Applies one of the UITool layouts to a list of widgets again and again, so changes in their
 * sizes are picked up. Start hands the repeated call to the frame manager if there is one;
 * otherwise Update makes it. Start also launches a task that lays out once more at the end of the
 * frame. All these routes go through Fit, which picks the rule from alignType.
 */
#include "ui/widgets/WidgetAlign.h"

#include "core/FrameCenterManager.h"
#include "platform/runtime/Task.h"
#include "platform/widgets/Widget.h"
#include "ui/widgets/UITool.h"

namespace {
const char* const kNames[] = {"None", "Top", "Center", "Left", "Right"};
const int kValues[] = {0, 1, 2, 3, 4};

plat::Task FitAtFrameEnd(plat::Ref<WidgetAlign> self) {
    co_await plat::EndOfFrame{};
    // The component may be gone by the time the task resumes, so it is held by reference and
    // looked up again. Setting fit beforehand skips this pass.
    if (WidgetAlign* a = self.Get(); a && !a->fit) {
        a->Fit();
        a->fit = true;
    }
}
} // namespace

// Names and values pair up by index and must follow AlignType; the count has to match both arrays.
const plat::EnumInfo kAlignTypeEnum{kNames, kValues, 5};

void WidgetAlign::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("alignType", alignType, kAlignTypeEnum);
    v.Field("horizontal", horizontal);
    v.Field("space", space);
    v.Field("container", container);
    v.Field("items", items);
}

std::vector<plat::Widget*> WidgetAlign::Items() const {
    std::vector<plat::Widget*> out;
    out.reserve(items.size());
    for (const auto& w : items)
        if (plat::Widget* p = w.Get()) out.push_back(p);
    return out;
}

void WidgetAlign::Start() {
    if (FrameCenterManager* frames = FrameCenterManager::instance) {
        plat::Ref<WidgetAlign> self(this);
        frames->AddListener(plat::ObjRef(gameObject()), CallFunction::Keyed(this, 0, [self] {
            if (WidgetAlign* a = self.Get()) a->Fit();
        }));
        // Turns off the call in Update, so the layout is not run twice a frame.
        registered_ = true;
    }
    StartTask(FitAtFrameEnd(plat::Ref<WidgetAlign>(this)));
}

// Without the root object's per-frame list (previews, tests) the component steps itself.
void WidgetAlign::Update() {
    if (!registered_) Fit();
}

void WidgetAlign::Fit() {
    plat::Widget* c = container.Get();
    if (!c) return;
    switch (alignType) {
    case AlignType::Top: UITool::SetWidgetTop(c, Items(), float(space)); break;
    // Only this rule reads horizontal; the others fix their own direction.
    case AlignType::Center: UITool::SetWidgetCenter(c, Items(), horizontal, space); break;
    case AlignType::Left: UITool::SetWidgetLeft(c, Items(), float(space)); break;
    case AlignType::Right: UITool::SetWidgetRight(c, Items(), float(space)); break;
    case AlignType::None: break;
    }
}

void WidgetAlign::SetCenter(bool h, int s) {
    if (plat::Widget* c = container.Get()) UITool::SetWidgetCenter(c, Items(), h, s);
}
