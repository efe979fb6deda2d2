#pragma once
#include <cstdint>
#include <string>

#include "ui/panels/PANEL_ID.h"

namespace plat {
class GameObject;
class UITexture;
}
class ZhenYingModel;
struct StaticHeroVo;
struct StaticZhenYingListVo;

// What the camp-war screens share: the model, the server clock, the camp rows, pictures and
// the clock texts.
class ZhenYingZhanUi {
public:
    static constexpr int64_t kDayMs = 86400000;

    static ZhenYingModel* Model();
    static const StaticZhenYingListVo* Camp(int32_t campId);
    static const StaticHeroVo* Hero(int32_t templateId);
    // The head picture of a hero template; a template without a row leaves the picture as it is.
    static void HeroHead(plat::UITexture* texture, int32_t templateId);
    // A picture of PicRes/ by its path below it; the path itself when no asset answers.
    static void SetPic(plat::UITexture* texture, const std::string& path);
    // H:MM:SS with the hours unpadded and not wrapped (5 h 3 min 9 s reads 5:03:09).
    static std::string ClockText(int64_t seconds);
};
