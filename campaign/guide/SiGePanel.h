#pragma once
#include <string>

#include "core/AudioManager.h"
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class SkeletonPlayer;
class UILabel;
struct EventData;
struct TrackEntry;
} // namespace plat

// The opening comic (3001): two skeleton animations whose named events play a sound and show a
// subtitle. It closes by itself after `destroyTime`, or by a background tap once the mask was
// pressed; either way the tutorial moves to the opening story.
class SiGePanel : public BasePanel {
public:
    PLAT_COMPONENT(SiGePanel)

    void Fields(plat::FieldVisitor& v) override;

    void Show() override;
    void OnShowAnim(const EventParam& = {});
    void OnConfirm(const EventParam& = {});
    void State_Event(plat::TrackEntry& entry, const plat::EventData& e);
    void BtnClick(plat::GameObject* go);
    // The subtitle of an animation event; empty for names that have none.
    static const char* Subtitle(const std::string& eventName);

    float destroyTime = 15.3f;
    plat::Ref<plat::GameObject> eftParent;
    std::string clipPath = "SiGe/"; // the comic's sounds, by event name
    AudioManager::ClipList clips;    // those played, released when the comic closes
    plat::Ref<plat::UILabel> txtSub;
    plat::Ref<plat::SkeletonPlayer> anim1, anim2;
    plat::Ref<plat::GameObject> btnMask;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};
