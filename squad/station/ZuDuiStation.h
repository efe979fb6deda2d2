#pragma once
#include <cstdint>
#include <any>
#include <string>

class HeroVo;

// What the stationed-hero screens share.
struct ZuDuiStation {
    // "+5%", "+2.5%": the percent in the general number format.
    static std::string Percent(double value);
    // The hero record a picker choice carries; none for anything else.
    static const HeroVo* Picked(const std::any& obj);
    static void Send(int operate, int32_t mapId, int32_t heroId);
    static void OpenPicker();
};
