#pragma once
#include "platform/widgets/Widget.h"

namespace plat {

// A widget that draws nothing: a rectangle for layout, row extents and anchors in templates.
class UIWidget : public Widget {
public:
    PLAT_COMPONENT(UIWidget)
};

} // namespace plat
