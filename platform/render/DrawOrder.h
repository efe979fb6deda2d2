#pragma once
#include <functional>

#include "platform/runtime/Math.h"

namespace plat {

class Runtime;
class UIPanel;
class Widget;
struct DrawCall;

// Walks what a backend draws, in the order it draws it: the panels by depth (render queues
// numbered first), each panel's draw calls, the widgets of each that draw something and are not
// wholly outside the panel's clip. `panelDone` (optional) follows each panel's last widget.
void VisitDrawOrder(const Runtime& rt,
                    const std::function<void(UIPanel&, const DrawCall&, Widget&, const Rect& world)>& widget,
                    const std::function<void(UIPanel&)>& panelDone = nullptr);

} // namespace plat
