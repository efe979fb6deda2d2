#pragma once
#include <functional>
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
}
struct StaticGuideTipVo;

// A tutorial tip placed on a button. Whether it may show is the tutorial's rule, which the
// campaign feature installs in `checkRule`; until then no tip shows. A tip with a fly-in waits
// hidden until a battle result or a story closes and then flies to its place; a pressed tip is
// marked seen and reported (a repeat tip only once the campaign has passed its repeat level).
class GuideTipPanel : public plat::Component {
public:
    PLAT_COMPONENT(GuideTipPanel)

    static constexpr const char* kTemplate = "UI/GuidePanel/GuideTip";
    static constexpr const char* kVoicePath = "GuideTip/";

    void Fields(plat::FieldVisitor& v) override;

    // Binds the tip to row `id` and shows its text.
    void Create(int tipId);
    // Shows or hides the tip by the rule; true when it shows or waits for its fly-in.
    bool CheckActive();
    // Nothing unless the tip shows; otherwise marks the id seen, hides the tip, raises 1081.
    void ClickTip();
    // Shows or hides the tip's object and keeps `active` in step.
    void SetShown(bool shown);
    // On every panel close while a fly-in waits.
    void ShowAnim(const EventParam& panel);
    // The appearance or press voice of this tip (only while it shows).
    void PlayAudio(const std::string& name);
    // A spoken hint; a new one stops the one before.
    static void PlayGuideAudio(const std::string& path, const std::string& name);

    // Tips at anchors of other screens: the tip with `id` on or below `anchor`, made from the
    // tip template when the anchor holds none yet (none without an anchor).
    static GuideTipPanel* At(plat::GameObject* anchor, int id);
    static bool ShowAt(plat::GameObject* anchor, int id);
    static void HideAt(plat::GameObject* anchor, int id);
    static void ClickAt(plat::GameObject* anchor, int id);
    // The tip with `id` on or below `root`, without making one.
    static GuideTipPanel* Find(plat::GameObject* root, int id);

    // The row, once the tables are loaded; none for an id without one.
    const StaticGuideTipVo* Row();

    int id = 1;
    bool active = false;
    bool playedAudio = false;
    plat::Ref<plat::UILabel> txtDesc;
    const StaticGuideTipVo* vo = nullptr;

    // Whether the tip may show now: eligible for this role and its level passed.
    static std::function<bool(const GuideTipPanel&)> checkRule;
    // Reports a seen tip to the server; the fly-in panel just opened, to start with the row.
    static std::function<void(int tipId)> sendTip;
    static std::function<void(plat::GameObject* flyPanel, const StaticGuideTipVo& row)> flyIn;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ListenClose(bool on);
    void ScheduleAudio(const std::string& name);
    void OnAudio(const EventParam& name);
    int IdleLevel() const;

    bool listening_ = false;
};
