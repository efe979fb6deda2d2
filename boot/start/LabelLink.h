#pragma once
#include <string>

#include "platform/runtime/Math.h"

namespace plat {
class UILabel;
}

// Web links inside the start-up screens' texts: which address a touch on a label falls on, and
// opening one in the browser.
class LabelLink {
public:
    // The address written in the label's printed text under a point in UI space, or empty. An
    // address is a run of printable ASCII without spaces that starts with a scheme ("xyz:").
    static std::string LinkAt(plat::UILabel& label, plat::Vec2 uiPoint);
    // The address under the point last touched.
    static std::string LinkAtLastTouch(plat::UILabel& label);
    // Only http and https addresses go to the browser; anything else is logged and dropped, so a
    // downloaded text cannot start other handlers of the device.
    static bool OpenInBrowser(const std::string& url);
    static bool IsWebAddress(const std::string& url);
};
