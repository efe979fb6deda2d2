#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Math.h"

struct SDL_Renderer; // the caller's renderer; SDL itself stays out of this header

namespace plat {

class Runtime;
class UILabel;
class Widget;

// What one frame put on the screen, in target pixels (origin top left, y down).
struct DrawnItem {
    const Widget* widget = nullptr; // nullptr for skeletons, armatures and particles
    std::string path;
    std::string kind; // "sprite", "texture", "label", "skeleton", "armature", "particles", ...
    Rect screen;
};

// Draws a runtime's scene at 720 x 1280 into whatever the renderer targets: widgets by panel
// and depth with their full transform (rotation and flips included), missing pictures as
// placeholders (PlaceholderLook), labels with their shadow or outline, skeletons and armatures
// as small figures at their bounds (effects among them as a faint frame round their position,
// IsEffectBox), particles as a few moving dots.
//
// Choices of this backend, never seen by the layout (the headless dump is the same): a label
// whose colour is too close to what lies under it gets a thin contrasting outline; a backdrop
// made for a landscape screen (1280 x 720, centred) is drawn over the whole screen; and a
// template (a panel right below the UI root's) that reaches past the screen is drawn scaled
// round the screen's centre until it fits whole.
class SceneDrawer {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    // `imageFolder`: <imageFolder>/<atlas>/<sprite>.png and <imageFolder>/<texture>.png.
    SceneDrawer(SDL_Renderer* renderer, std::string fontFile, std::string imageFolder);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Clears the target and draws the scene.
    void Draw(const Runtime& rt);
    // The glyphs of one label in its text colour alone (no effect, no outline), where the last
    // Draw put them: what the contrast check compares with their surroundings.
    void DrawLabelGlyphs(UILabel& label);

    const std::vector<DrawnItem>& drawn() const;
    // The scale the topmost template was drawn at (1 when it fits): pointer input follows it.
    float topScale() const;
    bool hasFont() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
