#pragma once
#include <string>

namespace plat {
class GameObject;
}
struct StaticGuideVo;

// The tutorial's step counter on the role and the rules that move it. No instances: the flags
// live for the whole process. Showing a step (pointing at buttons, dialogs) is left to signed
// script patches through the three Show entries, which do nothing of their own.
class GuideManager {
public:
    static bool guideOpen; // while false no step advances
    static bool btnGuide;  // kept for scripts
    static bool tipGuide;  // set once the opening comic has closed

    // Finishes the current step and goes one on; step 5 replays the opening story and, for a role
    // still unnamed, opens the naming panel.
    static void GoNextGuide();
    // A screen's button was pressed: advances when the current step asks for exactly that press.
    static void ClickGuideBtn(const std::string& btnName, int systemId);
    // The current step's row when it belongs to `system`, else none.
    static const StaticGuideVo* HadGuide(int system);

    static void ShowGuide(const StaticGuideVo& guide, plat::GameObject* button);
    static void ShowGuideTip(const StaticGuideVo& guide);
    static void ShowGuideDialog(const StaticGuideVo& guide);

    // Sends the current step as finished, sets the new one, raises the step event. Every step
    // change goes through here so the server always hears the step that was left.
    static void ReportStep(int newStep);
};
