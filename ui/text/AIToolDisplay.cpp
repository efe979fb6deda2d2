/*
 * Turns game codes and raw values into what the screens show: platform and channel names, sprite
 * names, colours, shortened numbers and map names. Apart from that it computes a month boundary in
 * server time and logs how long a callback takes. Most functions are independent lookups on a code
 * with a fallback for codes outside their table. Global state is read but not written: the
 * platform and channel come from GameMain::instance, the clock from DataPool. The two image
 * methods share one walk over an object's sprites and textures, which changes the widgets
 * directly.
 */
#include "ui/text/AITool.h"

#include "core/ChannelDefine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticEquipPool.h"

#include <chrono>

namespace {

plat::Color Rgb(int r, int g, int b) { return plat::Color(r / 255.f, g / 255.f, b / 255.f, 1); }

const char* PlatMemberName(int id) {
    switch (id) {
    case 0: return "Plat_NONE";
    case 1: return "Plat_360";
    case 2: return "Plat_IOS_Offical";
    case 3: return "Plat_IOS_NoPublish";
    case 4: return "Plat_Test";
    case 5: return "Plat_HaoYouKuaiBao";
    case 6: return "Plat_QuDao";
    case 7: return "Plat_LeWan";
    case 8: return "Plat_RedovEda";
    case 9: return "Plat_HuYu";
    default: return nullptr;
    }
}

// For values of zero or more, the number of digits picks the unit: up to 5 digits stay as they
// are, 6 to 8 are divided by 10000, longer ones by 100000000. The division drops the remainder, so
// 123456 gives 12万 and 250000000 gives 2亿.
template <typename Int>
std::string Zip(Int num) {
    const std::string t = std::to_string(num);
    if (t.size() < 6) return t;
    if (t.size() <= 8) return std::to_string(num / 10000) + "万";
    return std::to_string(num / 100000000) + "亿";
}

void Tint(plat::GameObject* obj, const plat::Color& c, bool includeInactive) {
    if (!obj) return;
    for (auto* s : obj->GetComponentsInChildren<plat::UISprite>(includeInactive)) s->SetColor(c);
    for (auto* t : obj->GetComponentsInChildren<plat::UITexture>(includeInactive)) t->SetColor(c);
}

} // namespace

std::string AITool::GetPlatName() {
    const GameMain* gm = GameMain::instance;
    // Without a GameMain the platform counts as 0, so the branch for 6 below is entered only with
    // a valid gm.
    const int plat = gm ? static_cast<int>(gm->platId) : 0;
    if (plat == 6) {
        const std::string channel = gm->channelId;
        plat::Log::Info("channelId:" + channel);
        // Unset store codes are empty and must not match a channel.
        auto is = [&](const std::string& code) { return !code.empty() && channel == code; };
        if (is(ChannelDefine::HuaWei())) return "华为";
        if (is(ChannelDefine::UC())) return "九游";
        if (is(ChannelDefine::XiaoMi())) return "小米";
        if (is(ChannelDefine::YingYongBao())) return "应用宝";
        if (is(ChannelDefine::BiliBili())) return "bilibili";
        if (is(ChannelDefine::HuYu())) return "虎鱼";
        if (is(ChannelDefine::_4399())) return "4399";
        if (is(ChannelDefine::Samsung())) return "三星";
        // An unmatched channel ends here with an empty name and does not reach the fallbacks
        // below.
        return "";
    }
    // Codes 5, 7 and 8 have display names and must be tested before PlatMemberName, which knows
    // them too and would return its internal names.
    if (plat == 7) return "乐玩";
    if (plat == 8) return "尚游";
    if (plat == 5) return "好游快爆";
    if (const char* name = PlatMemberName(plat)) return name;
    // Codes outside 0 to 9 are shown as their number.
    return std::to_string(plat);
}

// Black while bl is true, white otherwise. Inactive children are recoloured too, so one activated
// later already matches. The colour a widget had before is not remembered: switching back gives
// white.
void AITool::SetImgGrey(plat::GameObject* obj, bool bl) {
    Tint(obj, bl ? plat::Color(0, 0, 0, 1) : plat::Color(1, 1, 1, 1), true);
}

// Leaves inactive children as they are, unlike SetImgGrey.
void AITool::SetImgColor(plat::GameObject* obj, const plat::Color& color) { Tint(obj, color, false); }

std::string AITool::GetColorBg(int color) {
    switch (color) {
    case 0: case 7: return "img_public_wpkyin";
    case 1: return "img_public_wpkbai";
    case 2: return "img_public_wpklv";
    case 3: return "img_public_wpklan";
    case 4: return "img_public_wpkzi";
    case 5: return "img_public_wpkcheng";
    case 6: return "img_public_wpkhong";
    default: return "";
    }
}

// Pieces outside a set (taozhuangId below 1) use the plain backgrounds. Set backgrounds exist for
// colours 5 to 7; a set piece of another colour gets an empty name, not the plain background.
std::string AITool::GetEquipColorBg(const StaticEquipVo& staticEquip) {
    if (staticEquip.taozhuangId < 1) return GetColorBg(staticEquip.color);
    switch (staticEquip.color) {
    case 5: return "img_public_wpkchengtz";
    case 6: return "img_public_wpkhongtz";
    case 7: return "img_public_wpkyintz";
    default: return "";
    }
}

std::string AITool::GetHeroTypeIcon(int type) {
    switch (type) {
    case 1: return "gongji";
    case 2: return "fuzhu";
    case 3: return "fangyu";
    case 4: return "quanneng";
    default: return "";
    }
}

// Codes without a case get white here, while GetRareColor gives black for them.
plat::Color AITool::GetHeroNameColor(int color) {
    switch (color) {
    case -1: return Rgb(254, 255, 209);
    case 0: return Rgb(255, 154, 223);
    case 1: return Rgb(131, 151, 166);
    case 2: return Rgb(81, 219, 221);
    case 3: return Rgb(108, 174, 255);
    case 4: return Rgb(219, 108, 255);
    case 5: return Rgb(255, 178, 77);
    case 6: case 8: return Rgb(255, 108, 132);
    default: return Rgb(255, 255, 255);
    }
}

plat::Color AITool::GetRareColor(int rare) {
    switch (rare) {
    case 1: return Rgb(176, 176, 176);
    case 2: return Rgb(101, 213, 165);
    case 3: return Rgb(127, 172, 247);
    case 4: return Rgb(203, 135, 255);
    case 5: return Rgb(248, 148, 53);
    case 6: return Rgb(248, 53, 58);
    case 7: return Rgb(211, 242, 255);
    case 8: return Rgb(255, 222, 238);
    default: return Rgb(0, 0, 0);
    }
}

std::string AITool::ZipNumber(int32_t num) { return Zip(num); }
std::string AITool::ZipNumber(int64_t num) { return Zip(num); }

std::string AITool::SplitNumber(int64_t num) {
    const std::string t = std::to_string(num);
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) {
        // A comma goes in where the characters still to come are a multiple of 3: in 1234567 that
        // is before index 1 and index 4, giving 1,234,567. The test on i keeps 123456 from
        // starting with a comma.
        if (i > 0 && (t.size() - i) % 3 == 0) out += ',';
        out += t[i];
    }
    return out;
}

std::string AITool::SetNumTo2Lenth(int num) {
    std::string t = std::to_string(num);
    return t.size() == 1 ? "0" + t : t;
}

std::string AITool::GetMapName(int charpterId) {
    static const char* names[] = {"血色荒野", "蛮荒山川", "淤泥沼泽", "希 望 城", "巨龙之谷", "死亡沙漠", "恶魔巢穴",
                                  "最终之地", "天 启 城", "神降圣地", "邪神法阵", "神恩之门", "天使之城", "圣之神座",
                                  "上古遗迹", "海拉尔河", "饿狼巢穴", "比蒙猎场", "鱼人礁岩", "死亡之地", "图腾平原",
                                  "翼人浮岛", "银狐森林", "金帐之径", "血狮王庭"};
    // Ids count from 1 and the table from 0. The upper bound is written out, so it has to change
    // together with the 25 names.
    if (charpterId < 1 || charpterId > 25) return "未知地区";
    return names[charpterId - 1];
}

int64_t AITool::GetDay1Tick(int deltaMonth, int timezone) {
    using namespace std::chrono;
    const int64_t ms = DataPool::ServerNow();
    const int64_t zoneSeconds = int64_t(timezone) * 3600;
    // The zone offset is added before the day is taken, so that the day boundary is the local
    // midnight and not the UTC one.
    const sys_seconds local{seconds(ms / 1000 + zoneSeconds)};
    const sys_days localDay = floor<days>(local);
    year_month_day ymd{localDay};
    ymd += months(deltaMonth);
    // Adding months keeps the day number, so 31 March moved by -1 would be 31 February; the last
    // day of that month replaces it. The result does not depend on the day, because the same
    // number is taken off again below.
    if (!ymd.ok()) ymd = ymd.year() / ymd.month() / last;
    // Back by the day of the month: midnight of the day before the 1st.
    const sys_days target = sys_days(ymd) - days(unsigned(ymd.day()));
    // The offset comes off again, which makes the result UTC milliseconds: at timezone 8, local
    // midnight is 16:00 UTC of the day before.
    return (duration_cast<seconds>(target.time_since_epoch()).count() - zoneSeconds) * 1000;
}

// Runs the action on the calling thread and waits for it. The steady clock keeps changes of the
// system time out of the measurement. An empty action still writes a log line; an action that
// throws writes none.
void AITool::LogCallBackCostTime(const std::function<void()>& action, const std::string& tag) {
    const auto start = std::chrono::steady_clock::now();
    if (action) action();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    plat::Log::Info(tag + " : " + std::to_string(elapsed.count()) + " ms");
}
