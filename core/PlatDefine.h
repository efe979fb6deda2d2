#pragma once

// The build platform held in GameMain::platId.
enum class PlatDefine : int {
    Plat_NONE = 0,
    Plat_360 = 1,
    Plat_IOS_Offical = 2,
    Plat_IOS_NoPublish = 3,
    Plat_Test = 4,
    Plat_HaoYouKuaiBao = 5,
    Plat_QuDao = 6,
    Plat_LeWan = 7,
    Plat_RedovEda = 8,
    Plat_HuYu = 9,
};
