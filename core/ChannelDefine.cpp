/*
 * Looks each store code up in GameSettings on every call, under "channel." plus the name passed
 * here, so nothing is cached; _4399 keeps its underscore and reads "channel._4399".
 */
#include "core/ChannelDefine.h"

#include "core/GameSettings.h"

namespace {
std::string Code(const char* name) { return GameSettings::Instance().GetString(std::string("channel.") + name); }
} // namespace

std::string ChannelDefine::HuaWei() { return Code("HuaWei"); }
std::string ChannelDefine::UC() { return Code("UC"); }
std::string ChannelDefine::XiaoMi() { return Code("XiaoMi"); }
std::string ChannelDefine::YingYongBao() { return Code("YingYongBao"); }
std::string ChannelDefine::BiliBili() { return Code("BiliBili"); }
std::string ChannelDefine::HuYu() { return Code("HuYu"); }
std::string ChannelDefine::_4399() { return Code("_4399"); }
std::string ChannelDefine::Samsung() { return Code("Samsung"); }
