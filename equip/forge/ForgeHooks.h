// Filled by hero/, campaign/, herocraft/ and shop/ at registration: the forge (equip/) reads the main role, the campaign's drops, the talents and the set catalogue above equip/ (openEquipInfo and openEquipChoice, equip/'s own, stay ones while the forge tests fill them).
#pragma once

#include "core/Hook.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class EquipVo;

// What the forge reads of features that stand above the equipment (talents, the main role's
// level, the campaign's special drops). An empty slot means the feature is not there: no
// discount, no main role, no special drops. Progress and reincarnation come from the player-data
// root's hooks.
struct ForgeHooks {
    // TianFuModel.jiandingronglian_percent.
    Hook<int()> jiandingRonglianPercent;
    // The main role's level; none without a main role.
    Hook<std::optional<int>()> mainRoleLevel;
    // GameLevelPanel.rewardFuBenDrop: reward strings of the campaign's special drops.
    Hook<std::vector<std::string>()> rewardFuBenDrop;

    // The equipment detail (EquipInfoOnePanel.Create, no hero). Empty: panel 1050 opens by id
    // without its piece.
    Hook<void(const std::shared_ptr<EquipVo>& piece, bool itemShow)> openEquipInfo;

    // The piece choice list (NormalEquipSelectPanel 355) with these pieces; `chosen` gets the
    // piece tapped. Empty: panel 355 opens by id.
    Hook<void(const std::vector<std::shared_ptr<EquipVo>>& pieces,
                       Hook<void(const std::shared_ptr<EquipVo>&)> chosen)>
        openEquipChoice;

    static ForgeHooks hooks;

    static void OpenEquipInfo(const std::shared_ptr<EquipVo>& piece, bool itemShow);

    static int JianDingPercent() { return hooks.jiandingRonglianPercent ? hooks.jiandingRonglianPercent() : 0; }
    static std::optional<int> MainRoleLevel() { return hooks.mainRoleLevel ? hooks.mainRoleLevel() : std::nullopt; }
    static std::vector<std::string> RewardFuBenDrop() { return hooks.rewardFuBenDrop ? hooks.rewardFuBenDrop() : std::vector<std::string>{}; }
    // FubenModel.guajiLevel and ZhuanShenModel.zhuanshen; 0 without player data.
    static int GuaJiLevel();
    static int ZhuanShen();
    // The role's smelting value and id; 0 / empty without player data.
    static int RongLian();
    static std::string RoleId();
};
