/*
 * Holds one streak news entry and words it for display; the model fills a new entry per list
 * element, so a failed read leaves the default.
 */
#include "pvp/campwar/model/ZhenYingDanMuVo.h"

#include <nlohmann/json.hpp>

#include "platform/widgets/TextMeasurer.h"
#include "pvp/campwar/danmu/ZhenYingZhanDanMuManager.h"
#include "pvp/campwar/model/ZhenYingRead.h"

void ZhenYingDanMuVo::Update(const nlohmann::json& e) {
    using namespace ZhenYingRead;
    constexpr const char* w = "ZhenYingDanMuVo pd 1124";
    String(e, "a", attackRoleName, w);
    String(e, "b", defenceRoleName, w);
    Int(e, "c", winCamp, w);
    Int(e, "d", liansheng, w);
    Bool(e, "e", zj, w);
}

// A winCamp still at 0 after a failed read names the defender. A streak of 5 gives the name, then
// "在会战中取得5连胜", then the ending for 5.
std::string ZhenYingDanMuVo::LianShengText() const {
    // The marquee and the comments print markup: a name holding "[" must print as typed.
    const std::string& winner = winCamp == 1 ? attackRoleName : defenceRoleName;
    return plat::TextMeasurer::EscapeMarkup(winner) + "在会战中取得" + std::to_string(liansheng) + "连胜" +
           ZhenYingZhanDanMuManager::GetLianShengDesc(liansheng);
}
