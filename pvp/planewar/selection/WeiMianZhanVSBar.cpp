/*
 * Fills a match-up bar with a role's name, server and head icon, and turns server ids into display
 * names. The name comes from the login server list, looked up by server type and id, and is then
 * cut at its dashes as the platform id requires.
 */
#include "pvp/planewar/selection/WeiMianZhanVSBar.h"

#include "account/login/LoginManager.h"
#include "account/login/StaticServerListPool.h"
#include "core/GameMain.h"
#include "core/PlatDefine.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/model/WeiMianZhanRoleVo.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "startup/config/StaticHeroPool.h"

namespace {
// Returns the k-th part between dashes, counted from 0, or "" when there are too few. For "a-b-c"
// and k = 1, start moves to 2, the next dash is at 3, and substr(2, 1) gives "b".
std::string Piece(const std::string& name, size_t k) {
    size_t start = 0;
    for (size_t i = 0; i < k; ++i) {
        const size_t dash = name.find('-', start);
        if (dash == std::string::npos) return "";
        start = dash + 1;
    }
    const size_t end = name.find('-', start);
    return name.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
} // namespace

void WeiMianZhanVSBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtName", txtName);
    v.Field("txtServer", txtServer);
    v.Field("texHead", texHead);
}

void WeiMianZhanVSBar::Create(std::shared_ptr<WeiMianZhanRoleVo> role) {
    roleVo = std::move(role);
    // With a null role the labels and head keep what they showed before.
    if (!roleVo) return;
    ScreenKit::Text(txtName, roleVo->roleName);
    ScreenKit::Text(txtServer, GetServerName(roleVo->serverId));
    if (const StaticHeroVo* h = WeiMianZhanUi::Hero(roleVo->tempelateId)) ScreenKit::HeroIcon(texHead, WeiMianZhanUi::IconOf(*h));
}

std::string WeiMianZhanVSBar::GetServerName(int serverId) {
    if (serverId == 0) return "AI";
    const GameMain* gm = GameMain::instance;
    const auto& list = LoginManager::staticServerListPool;
    // A null gm also ends in a null row, so the return below protects gm->platId in the switch.
    const StaticServerListVo* row = list && gm ? list->GetStaticDataVo(gm->serverType, serverId) : nullptr;
    if (!row) return "未知";
    const std::string& name = row->serverName;
    switch (gm->platId) {
    case PlatDefine::Plat_NONE:
    case PlatDefine::Plat_IOS_Offical:
    // Piece(name, 1) would be empty for a name without a dash, so such a name is shown whole.
    case PlatDefine::Plat_Test: return name.find('-') == std::string::npos ? name : Piece(name, 1);
    case PlatDefine::Plat_QuDao: return Piece(name, 0);
    default: return "";
    }
}
