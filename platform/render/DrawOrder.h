#pragma once
#include <functional>

#include "platform/runtime/Math.h"

namespace plat {

class GameObject;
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

// Figures, particles and outlines are drawn after the last widget of the panel they stand in and
// under every panel drawn after it (those in no panel come after everything), whatever render
// queue they were given: a text or control that must show over a figure sits in a later panel.
// Whether the box of `figure` is drawn over `widget`.
bool DrawnOver(const Runtime& rt, const GameObject& figure, const Widget& widget);

} // namespace plat
