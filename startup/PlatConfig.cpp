/*
 * Reads GameMain::instance afresh at each call, so an answer follows the current platform, review
 * and install flags. Without a root object the three Show switches answer false, while the panel
 * index and the server address fall back to fixed choices.
 */
#include "startup/PlatConfig.h"

#include "core/GameMain.h"
#include "startup/UrlTool.h"

namespace {
// The advertising tag that hides the QQ and WeChat buttons.
constexpr const char* kTagPelu = "pelu";

bool SharePlatform(PlatDefine p) {
    return p == PlatDefine::Plat_NONE || p == PlatDefine::Plat_IOS_Offical || p == PlatDefine::Plat_Test;
}

// Review and the tag hide the button even where the app is installed; ShowShare looks at neither
// the tag nor the installed app.
bool SignInButton(bool installed) {
    const GameMain* g = GameMain::instance;
    return g && installed && SharePlatform(g->platId) && !g->inReview && g->adTag != kTagPelu;
}

} // namespace

const char* PlatConfig::PlatDefineName(PlatDefine p) {
    switch (p) {
    case PlatDefine::Plat_NONE: return "Plat_NONE";
    case PlatDefine::Plat_360: return "Plat_360";
    case PlatDefine::Plat_IOS_Offical: return "Plat_IOS_Offical";
    case PlatDefine::Plat_IOS_NoPublish: return "Plat_IOS_NoPublish";
    case PlatDefine::Plat_Test: return "Plat_Test";
    case PlatDefine::Plat_HaoYouKuaiBao: return "Plat_HaoYouKuaiBao";
    case PlatDefine::Plat_QuDao: return "Plat_QuDao";
    case PlatDefine::Plat_LeWan: return "Plat_LeWan";
    case PlatDefine::Plat_RedovEda: return "Plat_RedovEda";
    case PlatDefine::Plat_HuYu: return "Plat_HuYu";
    }
    return "Plat_NONE";
}

bool PlatConfig::ShowQQ() { return GameMain::instance && SignInButton(GameMain::instance->ifQQinstalled); }

bool PlatConfig::ShowWeiXin() { return GameMain::instance && SignInButton(GameMain::instance->ifWeiXinInstalled); }

bool PlatConfig::ShowShare() {
    const GameMain* g = GameMain::instance;
    return g && !g->inReview && SharePlatform(g->platId);
}

std::string PlatConfig::LoadSetPanelIndex() {
    const GameMain* g = GameMain::instance;
    if (!g) return "3";
    // Review is tested before the platform: Plat_360 gives "2" during review and "3" otherwise.
    if (g->inReview) return "2";
    return SharePlatform(g->platId) ? "" : "3";
}

std::string PlatConfig::ServerUrl() {
    const PlatDefine p = GameMain::instance ? GameMain::instance->platId : PlatDefine::Plat_NONE;
    // For Plat_360 the update address is followed by ServerList/ServerList_Plat_360.csv; no
    // separator is put between the two.
    return UrlTool::GetUpdateUrl() + "ServerList/ServerList_" + PlatDefineName(p) + ".csv";
}
