#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/CallBack.h"

// What every SDK wrapper needs of the game: the build's platform and channel, the server
// clock, the bus, the exit question and a reading of the SDK's JSON answers.
class SdkCommon {
public:
    static int Plat();
    static std::string ChannelId();
    // The channel code of a store ("HuaWei", "YingYongBao", "BiliBili", "HuYu"): a build setting.
    static std::string ChannelCode(const char* store);
    static bool OnChannel(const char* store);
    static void Raise(int event, const EventParam& arg = {});
    static void Tip(const std::string& text);
    // "是否退出游戏": OK ends the game through the host.
    static void ConfirmExit();
    // The answer's text under key, empty when the answer is no JSON object or lacks it.
    static std::string Text(const nlohmann::json& answer, const char* key);
    // Parses an SDK answer; a malformed one is logged (by its kind only) and reads as null.
    static nlohmann::json Parse(const std::string& what, const std::string& text);
};
