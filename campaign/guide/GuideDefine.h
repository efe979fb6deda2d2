#pragma once

// Values of a tutorial step row's open type and guide type.
struct GuideDefine {
    static constexpr int OPEN_NULL = 0;
    static constexpr int OPEN_ROLENAME = 1;
    static constexpr int GUIDE_TYPE_TIP = 1;
    static constexpr int GUIDE_TYPE_CLICKBTN = 2;
    static constexpr int GUIDE_TYPE_DIALOG = 3;
};
