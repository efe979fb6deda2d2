#pragma once
#include <string>

#include "platform/render/ScreenFit.h"
#include "platform/runtime/Runtime.h"

namespace plat {

// The renderer of runs without a display: it draws nothing, but numbers the panels' draw calls
// and measures each template against the screen every frame like a real backend (so a template
// a window would shrink is logged here too), and can print what would be drawn.
class HeadlessRenderer : public FrameHook {
public:
    explicit HeadlessRenderer(Runtime& rt);
    ~HeadlessRenderer() override;
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

    void OnRender(Runtime& rt) override;
    long framesRendered() const { return frames_; }

    // One line per visible widget in draw order (panels by depth, then draw calls):
    //   <path> <kind> rect=(x,y,w,h) panel=<panel depth> depth=<widget depth> rq=<queue>
    //   text="<printed text>" | sprite="<atlas>/<name>" | texture="<path>"
    // Widgets wholly outside their panels' clip are left out.
    static std::string Dump(const Runtime& rt);

private:
    Runtime& rt_;
    ScreenFit fit_;
    long frames_ = 0;
};

} // namespace plat
