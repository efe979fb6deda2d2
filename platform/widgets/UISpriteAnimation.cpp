/*
 * Steps a sprite through a list of atlas names over time. RebuildSpriteList fills the list, Update
 * turns elapsed time into an index, and Show writes that frame's name to the UISprite on the same
 * object.
 */
#include "platform/widgets/UISpriteAnimation.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/SpriteAtlas.h"
#include "platform/widgets/UISprite.h"

namespace plat {

void UISpriteAnimation::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("framesPerSecond", framesPerSecond);
    v.Field("namePrefix", namePrefix);
    v.Field("loop", loop);
    v.Field("snap", snap);
}

void UISpriteAnimation::RebuildSpriteList() {
    names_.clear();
    if (auto* s = gameObject()->GetComponent<UISprite>()) SpriteAtlas::NamesWithPrefix(s->atlas(), namePrefix, names_);
    // The new list may be shorter; Show indexes it without a check of its own.
    if (index_ >= int(names_.size())) index_ = 0;
}

void UISpriteAnimation::ResetToBeginning() {
    playing_ = true;
    delta_ = 0;
    index_ = 0;
    Show();
}

void UISpriteAnimation::Start() {
    RebuildSpriteList();
    Show();
}

void UISpriteAnimation::Update() {
    if (!playing_ || names_.size() < 2 || framesPerSecond <= 0) return;
    Runtime* rt = gameObject()->runtime();
    delta_ += rt ? float(rt->clock().deltaTime) : 0.0f;
    const float rate = 1.0f / float(framesPerSecond);
    bool changed = false;
    // A long frame advances several steps but shows only the last: at 10 frames per second, 0.25 s
    // moves two frames and carries 0.05 s over.
    while (delta_ >= rate) {
        delta_ -= rate;
        if (index_ + 1 < int(names_.size())) {
            ++index_;
        } else if (loop) {
            index_ = 0;
        } else {
            // Without looping, the last frame stays visible and playback stops.
            playing_ = false;
            delta_ = 0;
            break;
        }
        changed = true;
    }
    if (changed) Show();
}

void UISpriteAnimation::Show() {
    if (names_.empty()) return;
    auto* s = gameObject()->GetComponent<UISprite>();
    if (!s) return;
    s->SetSpriteName(names_[size_t(index_)]);
    if (snap) s->MakePixelPerfect();
}

} // namespace plat
