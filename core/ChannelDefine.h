#pragma once
#include <string>

// Distribution channels, compared with GameMain::channelId. The store codes are what the
// native layer reports for each store; they are build settings ("channel.<name>" in
// settings.json), empty when unset.
struct ChannelDefine {
    static std::string HuaWei();
    static std::string UC();
    static std::string XiaoMi();
    static std::string YingYongBao();
    static std::string BiliBili();
    static std::string HuYu();
    static std::string _4399();
    static std::string Samsung();

    static constexpr const char* HaoYouKuaiBao = "HaoYouKuaiBao";
    static constexpr const char* DouYin1 = "douyinxiazai1";
    static constexpr const char* OPPO = "oppo";
    static constexpr const char* VIVO = "vivo";
};
