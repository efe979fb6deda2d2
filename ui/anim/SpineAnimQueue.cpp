/*
 * Walks anims with nowIndex. A looping entry hands control to Update through targetTime, a
 * once-only entry to a Complete listener that compares the finished track entry with waiting_;
 * either way Play runs again for the next entry. Once the index has passed the last entry, the
 * object is destroyed if destroyEnd is set.
 */
#include "ui/anim/SpineAnimQueue.h"

#include "core/TimeLine.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

void SpineAnimQueue::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("skeleton", skeleton);
    v.Field("anims", anims);
    v.Field("destroyEnd", destroyEnd);
}

void SpineAnimQueue::Start() { Play(); }

void SpineAnimQueue::Update() {
    if (targetTime != 0 && GameTimeNow() > targetTime) {
        // Cleared before Play, which may set a new deadline for the next looping entry.
        targetTime = 0;
        Play();
    }
}

void SpineAnimQueue::OnDestroyed() { StopListening(); }

void SpineAnimQueue::StopListening() {
    if (listener_ < 0) return;
    if (plat::SkeletonPlayer* player = skeleton.Get()) player->RemoveListener(listener_);
    listener_ = -1;
    waiting_ = nullptr;
}

void SpineAnimQueue::Play() {
    // A queue added in code finds the player on its own object, as the editor would set it.
    if (!skeleton) skeleton = gameObject()->GetComponent<plat::SkeletonPlayer>();
    plat::SkeletonPlayer* player = skeleton.Get();
    if (!player) {
        plat::Log::Error("SpineAnimQueue " + gameObject()->name() + ": no skeleton");
        return;
    }
    while (nowIndex >= 0 && nowIndex < int(anims.size())) {
        const SpineAnimRefT& entry = anims[size_t(nowIndex)];
        // Advanced before anything is played, so the next Play or a skipped entry moves on.
        ++nowIndex;
        if (!entry.playEnd) {
            targetTime = GameTimeNow() + entry.stopTime;
            player->SetAnimation(0, entry.anim, true);
            return;
        }
        plat::TrackEntry* e = player->SetAnimation(0, entry.anim, false);
        // An animation the data lacks (logged by the player) never ends: go on to the next.
        if (!e) continue;
        // One listener is enough: if Play is called early, it stays and only waiting_ changes.
        if (listener_ < 0)
            listener_ = player->AddListener(
                plat::TrackEventType::Complete,
                [this](plat::TrackEntry& done) {
                    // The listener sits on the player, not on one track entry, so other
                    // completions have to be ignored.
                    if (&done != waiting_) return;
                    StopListening();
                    Play();
                },
                gameObject());
        waiting_ = e;
        return;
    }
    if (destroyEnd)
        if (plat::Runtime* rt = gameObject()->runtime()) rt->Destroy(gameObject());
}
