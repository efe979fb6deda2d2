#pragma once
#include <cstdint>
#include <vector>

#include "platform/runtime/GameObject.h"

class HeroIcon;

// The line-up icons every plane-war screen shows the same way: level 150, the awakened look,
// a click opening the hero detail with the icon's stars and grade.
class WeiMianZhanHeroIcons {
public:
    using Icons = std::vector<plat::Ref<HeroIcon>>;

    // Icon i shows entry i of `ids`; an id of 0 or an icon beyond the list stays empty.
    static void Fill(const Icons& icons, const std::vector<int32_t>& ids, const std::vector<int32_t>& stars,
                     const std::vector<int32_t>& grades);
    // Clicks on the icons open the detail instead of the hero sheet.
    static void HookDetail(const Icons& icons);
    // The detail of the clicked icon's hero; an empty icon opens nothing.
    static void OpenDetail(plat::GameObject* obj);
};
