#pragma once
#include <map>
#include <set>
#include <string>

#include "platform/runtime/Math.h"

namespace plat {

class Runtime;
class UIPanel;

// The scale each template is drawn at so that one made for a larger screen fits whole on the
// 720 x 1280 portrait screen: what it draws (backdrops made for a landscape screen left out,
// clipped lists cut to their clip) measured round the screen's centre. Every backend measures the
// same way, so a headless run reports the templates a window would shrink. The first time a
// template is shrunk it is logged: "screen: PATH reaches W x H, drawn at K of its size to fit
// the screen".
class ScreenFit {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    // Measures what is drawn now.
    void Compute(const Runtime& rt);
    // The scale of the template the panel belongs to (1 when it fits).
    float FitOf(UIPanel* panel) const;

    // The panel that stands for a whole template on the screen: the one right below the top
    // panel (the UI root's); nullptr for the top panel itself.
    static UIPanel* ScreenOf(UIPanel* panel);
    static bool IsLandscapeBackdrop(const Rect& world);

private:
    std::map<UIPanel*, float> fits_;
    std::set<std::string> logged_;
};

} // namespace plat
