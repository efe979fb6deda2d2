#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Component.h"

namespace plat {

class UISprite;

// Plays the sprites of its sprite's atlas whose names start with namePrefix, in name order, at
// framesPerSecond of game time.
class UISpriteAnimation : public Component {
public:
    PLAT_COMPONENT(UISpriteAnimation)

    void Fields(FieldVisitor& v) override;

    int framesPerSecond = 30;
    std::string namePrefix;
    bool loop = true;
    // Size the sprite to each frame.
    bool snap = true;

    bool isPlaying() const { return playing_; }
    int frameIndex() const { return index_; }
    int frameCount() const { return int(names_.size()); }
    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    // Back to the first frame.
    void ResetToBeginning();
    // Re-reads the frame names (after namePrefix or the atlas changed).
    void RebuildSpriteList();

    void Start() override;
    void Update() override;

private:
    void Show();

    std::vector<std::string> names_;
    int index_ = 0;
    float delta_ = 0;
    bool playing_ = true;
};

} // namespace plat
