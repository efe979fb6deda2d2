/*
 * Applies the identity check, the payment caps and the play window of minors, driven by `age` and
 * server time. CheckRealName stores its continuation in cbSuccess, then runs it at once, hands it
 * to the identity panel, or leaves it for OnRealNameResult, which a channel's answer reaches
 * through the RealNameVerify event. SetAge computes today's window into tick22 and tick8; Update
 * recomputes it when the day changes and calls KickOut when the end is crossed. Both act only
 * while `age` is 1 to 17. GetPayEnabe is independent of the window: it weighs this month's
 * recharges against the caps for the age.
 */
#include "account/realname/FangChenMiHelper.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <sstream>

#include "account/realname/ShiMingRenZhengPanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/MyDateTime.h"
#include "core/SDKManager.h"
#include "platform/json/JsonParse.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticChongZhiPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

FangChenMiHelper* FangChenMiHelper::instance = nullptr;
FangChenMiHelper::Hooks FangChenMiHelper::hooks;

namespace {

// The largest int32, so the comparison in GetPayEnabe needs no special case for adults.
constexpr int32_t kNoCap = std::numeric_limits<int32_t>::max();
constexpr int64_t kDayMs = 86400000;
constexpr int64_t kZoneMs = 8 * 3600000LL;

const char* const kUnder8 = "按国家相关政策规定，不满8周岁的未成年人不得在游戏中充值和消费。";
const char* const kUnder16 =
    "按国家相关政策规定，8周岁以上未满16周岁的用户，单次充值金额不得超过50元人民币，每月充值金额累计不得超过200元人民币。";
const char* const kUnder18 =
    "按国家相关政策规定，16周岁以上未满18周岁的用户，单次充值金额不得超过100元人民币，每月充值金额累计不得超过400元人民币。";
const char* const kPlayTime =
    "按国家相关政策规定，未成年用户仅可在周五、周六、周日、法定节假日20：00 ~ "
    "21：00进入游戏，请关闭游戏按时休息。";

// A comma-separated list of dates from the build settings (the national calendar changes
// every year, so it is not written into the code).
bool InDateList(std::string_view settingKey, const std::string& day) {
    std::stringstream ss(GameSettings::Instance().GetString(settingKey));
    std::string item;
    while (std::getline(ss, item, ',')) {
        // For an item of blanks only, the first erase empties it; the second then starts at npos +
        // 1, which wraps to 0 and is valid on an empty string.
        item.erase(0, item.find_first_not_of(" \t"));
        item.erase(item.find_last_not_of(" \t") + 1);
        // Compared as text, so list entries must have the form DateKey makes, with month and day
        // unpadded: 5, not 05.
        if (item == day) return true;
    }
    return false;
}

// Rounds towards minus infinity, where C++ division truncates towards zero: FloorDiv(-1, 1000) is
// -1, not 0. One is subtracted only when there is a remainder and the signs differ. `b` must not
// be zero.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

void ShowNotice(const std::string& text) {
    if (UIManager::instance) UIManager::instance->CreateConfirmPanel(text, {});
}

} // namespace

FangChenMiHelper* FangChenMiHelper::Ensure() {
    if (instance) return instance;
    GameMain* gm = GameMain::instance;
    // Callers must expect null until the root object exists. Once the component is added, its
    // constructor sets `instance`, so later calls stop at the first line.
    if (!gm || !gm->gameObject()) return nullptr;
    return gm->gameObject()->AddComponent<FangChenMiHelper>();
}

FangChenMiHelper::FangChenMiHelper() {
    // The first helper wins; a second one leaves `instance` alone, and its destructor does not
    // clear what it never set.
    if (!instance) instance = this;
}
FangChenMiHelper::~FangChenMiHelper() {
    if (instance == this) instance = nullptr;
}

void FangChenMiHelper::Start() {
    if (EventCenter::instance) {
        EventCenter::instance->AddListener(GameEventTypeDefine::RealNameVerify,
                                           CallBackFunctionWithObject(this, &FangChenMiHelper::OnRealNameEvent));
        listening_ = true;
    }
}

void FangChenMiHelper::OnDestroyed() {
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(GameEventTypeDefine::RealNameVerify,
                                              CallBackFunctionWithObject(this, &FangChenMiHelper::OnRealNameEvent));
    listening_ = false;
    // Cleared here already, not only in the destructor, so that Ensure stops handing out this
    // helper once it is destroyed.
    if (instance == this) instance = nullptr;
}

void FangChenMiHelper::OnRealNameEvent(const EventParam& obj) {
    // The pointer form of any_cast gives null on another type instead of throwing, so an event
    // that does not hold a std::string is ignored.
    if (const auto* text = std::any_cast<std::string>(&obj)) OnRealNameResult(*text);
}

void FangChenMiHelper::CheckRealName(const CallBackFunctionWithObject& callback, int ageNow) {
    // Stored before any branch because a channel's answer comes later, through OnRealNameResult. A
    // new check replaces the continuation of the one before.
    cbSuccess = callback;
    auto pass = [this] {
        if (cbSuccess) cbSuccess(EventParam{});
    };
    if (!realNameEnable) return pass();
    const PlatDefine plat = GameMain::instance ? GameMain::instance->platId : PlatDefine::Plat_NONE;
    auto openPanel = [this] {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::ShiMingRenZhengPanel);
        if (auto* panel = go ? go->GetComponent<ShiMingRenZhengPanel>() : nullptr) panel->Create(cbSuccess);
    };
    switch (plat) {
    case PlatDefine::Plat_RedovEda:
        if (hooks.redovEdaQueryRealName) hooks.redovEdaQueryRealName();
        return;
    case PlatDefine::Plat_QuDao:
        if (SDKManager* sdk = SDKManager::Instance()) sdk->NorvelSDKHelper("RealNameQuery", "");
        return;
    case PlatDefine::Plat_Test:
        // In test mode the panel opens whatever the age; otherwise this platform follows the rule
        // of the cases below.
        if (testMode) return openPanel();
        [[fallthrough]];
    case PlatDefine::Plat_NONE:
    case PlatDefine::Plat_IOS_Offical:
    case PlatDefine::Plat_HaoYouKuaiBao:
        // Only age 0 asks for details. A known minor passes here too, since the limits on play and
        // payment are applied elsewhere in this class.
        if (ageNow == 0) return openPanel();
        return pass();
    default:
        return pass();
    }
}

void FangChenMiHelper::OnRealNameResult(const std::string& text) {
    const PlatDefine plat = GameMain::instance ? GameMain::instance->platId : PlatDefine::Plat_NONE;
    if (plat != PlatDefine::Plat_RedovEda && plat != PlatDefine::Plat_QuDao) return;
    auto parsed = plat::JsonParse(text);
    if (!parsed || !parsed->is_object()) {
        plat::Log::Error("实名认证结果无法解析");
        return;
    }
    const nlohmann::json& obj = *parsed;
    // Reads a field sent as text or as an integer, so that 3 and "3" compare equal below. A
    // missing field or another type gives "", which matches none of the values tested.
    auto textOf = [](const nlohmann::json& o, const char* key) -> std::string {
        auto it = o.find(key);
        if (it == o.end()) return {};
        if (it->is_string()) return it->get<std::string>();
        if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
        return {};
    };
    if (plat == PlatDefine::Plat_RedovEda) {
        const std::string code = textOf(obj, "ErrorCode");
        if (code != "10062" && code != "10060") return;
        auto extra = obj.find("Extra");
        if (extra == obj.end() || !extra->is_object()) return;
        // Status 3 goes to the verification hook and leaves the continuation unrun; any other
        // Status, even a missing one, is passed on inside Extra for the continuation to judge.
        if (textOf(*extra, "Status") == "3") {
            if (hooks.redovEdaRealNameVerify) hooks.redovEdaRealNameVerify();
            return;
        }
        if (cbSuccess) cbSuccess(EventParam{nlohmann::json(*extra)});
        return;
    }
    if (textOf(obj, "Status") == "3") {
        ShowNotice("未实名认证用户不允许进入游戏");
        return;
    }
    if (cbSuccess) cbSuccess(EventParam{obj});
}

std::string FangChenMiHelper::DateKey(int year, int month, int day) {
    return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

std::string FangChenMiHelper::TodayKey() {
    if (!DataPool::instance) return {};
    const MyDateTime& d = DataPool::instance->GetNowDate();
    return DateKey(d.Year(), d.Month(), d.Day());
}

bool FangChenMiHelper::ifJieJiaRi() {
    if (!DataPool::instance) return false;
    const MyDateTime& d = DataPool::instance->GetNowDate();
    const std::string today = DateKey(d.Year(), d.Month(), d.Day());
    const int weekday = d.dayOfWeek();
    // Weekdays 5 to 7 count by themselves and other days through the holiday list. The make-up
    // list overrides both, so a listed Saturday is no play day.
    const bool playDay = weekday == 5 || weekday == 6 || weekday == 7 || InDateList("fcmHolidays", today);
    return playDay && !InDateList("fcmMakeUpDays", today);
}

void FangChenMiHelper::SetAge(int newAge) {
    age = newAge;
    // Cleared first, so every early return below leaves no window: a tick8 of 0 keeps Update
    // quiet, while KickOut then finds any real server time outside.
    tick22 = 0;
    tick8 = 0;
    // Without the data pool this stores an empty day. The first Update that has the pool sees a
    // different key and calls SetAge again.
    windowDay_ = TodayKey();
    if (!DataPool::instance) return;
    // Starting from the present time means that an age set after the window has closed is not
    // taken by Update for a crossing of its end.
    lastCheck_ = DataPool::instance->GetServerTime();
    if (!IsMinor() || !ifJieJiaRi()) return;
    // Midnight of today in UTC+8, as epoch ms.
    const int64_t dayStart = FloorDiv(lastCheck_ + kZoneMs, kDayMs) * kDayMs - kZoneMs;
    // For example, with lastCheck_ 100000000 the shifted time is 128800000, which is day 1, so
    // dayStart is 57600000. The window then runs from 129600000 to 133200000, 20:00 to 21:00 in
    // UTC+8.
    tick22 = dayStart + 20 * 3600000LL;
    tick8 = dayStart + 21 * 3600000LL;
}

void FangChenMiHelper::Update() {
    if (!IsMinor() || !DataPool::instance) return;
    // A new day gets its own window: a minor who stays signed in past midnight into a play day
    // gets that day's hour.
    if (TodayKey() != windowDay_) SetAge(age);
    const int64_t now = DataPool::instance->GetServerTime();
    // True for a single check: the one before was at or before the end, this one is after it. With
    // tick8 133200000, going from 133199990 to 133200016 fires; the next check starts at 133200016
    // and does not.
    const bool endedNow = tick8 > 0 && lastCheck_ <= tick8 && now > tick8;
    lastCheck_ = now;
    // The session ends when the window closes, not at the next server message after it.
    if (endedNow) KickOut();
}

void FangChenMiHelper::KickOut() {
    if (!realNameEnable || !IsMinor()) return;
    DataPool* pool = DataPool::instance;
    GameMain* gm = GameMain::instance;
    if (!pool) return;
    const int64_t now = pool->GetServerTime();
    // Both ends belong to the window, matching the strict comparison in Update.
    if (tick22 <= now && now <= tick8) return;
    if (gm) {
        // Switched off before the connection goes, so whatever reacts to the loss already finds it
        // false.
        gm->ifLinkAgain = false;
        gm->DestroyLogicNet();
    }
    pool->roleVo.guideId = 1000;
    pool->roleVo.roleName.clear();
    if (UIManager* ui = UIManager::instance) {
        ui->ClearMainUpPanel();
        CallBackFunctionWithObject quit = gm ? CallBackFunctionWithObject(gm, &GameMain::Quit) : CallBackFunctionWithObject();
        ui->CreateConfirmPanel(kPlayTime, quit, {}, quit);
    }
}

int32_t FangChenMiHelper::GetMaxPayOnce(int a) {
    // Zero or less gives 0 here but no cap in GetMaxPayMonth. GetPayEnabe needs both to agree, so
    // an unknown age cannot pay any positive amount.
    if (a <= 0) return 0;
    if (a < 8) return 0;
    if (a < 16) return 50;
    if (a < 18) return 100;
    return kNoCap;
}

int32_t FangChenMiHelper::GetMaxPayMonth(int a) {
    if (a <= 0) return kNoCap;
    if (a < 8) return 0;
    if (a < 16) return 200;
    if (a < 18) return 400;
    return kNoCap;
}

bool FangChenMiHelper::GetPayEnabe(int rmb) {
    if (!realNameEnable) return true;
    const PlatDefine plat = GameMain::instance ? GameMain::instance->platId : PlatDefine::Plat_NONE;
    if (plat == PlatDefine::Plat_RedovEda || plat == PlatDefine::Plat_QuDao) return true;

    // 64 bits, so that adding `rmb` to a long list of records cannot overflow before the
    // comparison with an int32 cap.
    int64_t monthTotal = 0;
    if (DataPool::instance && hooks.payRecords) {
        const MyDateTime now(DataPool::instance->GetServerTime() / 1000, 8);
        const StaticDataPool* tables = StaticDataPool::instance;
        const StaticChongZhiPool* rows = tables ? tables->staticChongZhiPool.get() : nullptr;
        for (const auto& [id, ms] : hooks.payRecords()) {
            // Both times are turned into UTC+8 dates before year and month are compared, so a
            // recharge just after local midnight on the first belongs to the new month.
            const MyDateTime when(FloorDiv(ms, 1000), 8);
            if (when.Year() != now.Year() || when.Month() != now.Month()) continue;
            // A record whose row is not in the table adds nothing to the total.
            if (const StaticChongZhiVo* row = rows ? rows->GetStaticDataVo(id) : nullptr) monthTotal += row->rmb;
        }
    }
    bool allowed = false;
    // Both caps must hold. At age 12 with 170 yuan already paid, 50 more makes 220 and is refused
    // by the month cap of 200; 30 makes exactly 200, is within the single cap of 50, and is
    // allowed.
    if (int64_t(GetMaxPayMonth(age)) >= int64_t(rmb) + monthTotal) allowed = GetMaxPayOnce(age) >= rmb;
    if (allowed) return true;
    if (age >= 1 && age < 8) ShowNotice(kUnder8);
    else if (age >= 8 && age < 16) ShowNotice(kUnder16);
    else if (age >= 16 && age < 18) ShowNotice(kUnder18);
    // An age of 0 or less arrives here without a notice, as none of the ranges above covers it.
    return false;
}
