/*
 * Turns typed identity details or a channel SDK's status into an age, sends it to the account
 * server and runs the screen's link step once the server accepts it. Continue picks the route by
 * platform, builds the signed URL and starts SendRealNamePkt on the owner. That task reads the
 * reply and then links, shows a tip or asks the rules again. The outcome is kept in GameMain's
 * age, where 0 marks a player as unverified. ReadSignInStatus updates the same state from a
 * sign-in reply, without linking.
 */
#include "account/login/RealNameGate.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "account/login/AccountCommand.h"
#include "account/login/LoginReply.h"
#include "account/realname/FangChenMiHelper.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/MyDateTime.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// The length is tested first, so callers may pass any string: Digits(s, 6, 8) needs at least 14
// characters and is false for shorter ones.
bool Digits(const std::string& s, size_t from, size_t count) {
    if (from + count > s.size()) return false;
    for (size_t i = from; i < from + count; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// The legal name comes percent-encoded from the real-name panel; the envelope encodes every
// value itself, so it is decoded once here rather than encoded twice.
std::string DecodeOnce(const std::string& text) {
    // Gives -1 for a character that is not a hex digit, which is how the loop below tells an
    // escape from a plain percent sign.
    auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a complete escape is decoded: "%E5" becomes the single byte 14 * 16 + 5 = 229,
        // while "100%" or "%zz" passes through unchanged.
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out += char(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A missing or null key reads as empty, and a value that is not a string as its JSON text, so
// "Status": 2 and "Status": "2" both give "2", the form AgeFromSdkStatus compares with.
std::string Text(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// url and options are taken by value because the coroutine outlives the Continue call that started
// it; references to the caller's objects could dangle after the wait.
plat::Task SendRealNamePkt(std::string url, int age, RealNameGate::Options options) {
    auto request = plat::HttpClient::Instance().Get(std::move(url));
    co_await plat::WaitFor(request);
    LoginReply reply(*request);
    if (!reply.error.empty()) {
        ScreenKit::Tip(reply.error);
        co_return;
    }
    if (!reply.IsObject()) co_return;
    GameMain* gm = GameMain::instance;
    // Capturing options by reference works here because the coroutine frame holds them until the
    // task ends. Without a FangChenMiHelper the screen's callback gets an empty EventParam, the
    // value Continue takes as no check needed.
    auto again = [&options](int withAge) {
        if (FangChenMiHelper::instance) FangChenMiHelper::instance->CheckRealName(options.again, withAge);
        else if (options.again) options.again(EventParam{});
    };
    if (reply.Code() != "ShiMingRenZheng") {
        ScreenKit::Tip("实名认证失败");
        if (options.askAgainOnOtherFailure) again(gm ? gm->age : 0);
        co_return;
    }
    // This tests whether a status is present, not its value, so a status of 0 enters the block as
    // well. Replies without one are judged by their state further down.
    if (auto status = reply.Int("status")) {
        plat::Log::Info("国家实名认证系统:" + std::to_string(*status));
        // A status of 2 or -1 asks again whatever askAgainOnOtherFailure says; that option governs
        // only the other refusals.
        if (*status == 2 || *status == -1) {
            if (gm) gm->age = 0;
            ScreenKit::Tip("实名认证失败");
            again(0);
            co_return;
        }
        if (*status == 1) RealNameGate::SendReport();
        // The age sent with the request is stored only now, before the link step, so code run by
        // link already sees the new value.
        if (gm) gm->age = age;
        if (options.link) options.link();
        ScreenKit::Tip("实名认证成功");
        co_return;
    }
    if (reply.State() == "success") {
        if (gm) gm->age = age;
        if (options.link) options.link();
        co_return;
    }
    ScreenKit::Tip("实名认证失败");
    if (options.askAgainOnOtherFailure) again(gm ? gm->age : 0);
}

} // namespace

int RealNameGate::AgeFromIdCard(const std::string& idCard, int64_t nowSeconds) {
    // The 18-character form keeps a four-digit year; the older 15-character one a two-digit
    // year of the 1900s.
    std::string year, month, day;
    // The short form has to be tested first: a 15-digit number also passes the eight-digit test
    // below, which would take "900307" plus the next two digits as the year 9003.
    if (idCard.size() == 15 && Digits(idCard, 6, 6)) {
        year = "19" + idCard.substr(6, 2);
        month = idCard.substr(8, 2);
        day = idCard.substr(10, 2);
    } else if (Digits(idCard, 6, 8)) {
        year = idCard.substr(6, 4);
        month = idCard.substr(10, 2);
        day = idCard.substr(12, 2);
    } else {
        return -1;
    }
    std::tm birth{};
    // The pieces are known to be digits, so stoi cannot throw. tm counts years from 1900 and
    // months from 0, so March 1990 is stored as 90 and 2.
    birth.tm_year = std::stoi(year) - 1900;
    birth.tm_mon = std::stoi(month) - 1;
    birth.tm_mday = std::stoi(day);
    // Lets mktime work out whether daylight saving applied on that date; a fixed value could move
    // the birth time by an hour.
    birth.tm_isdst = -1;
    const std::time_t born = std::mktime(&birth);
    if (born == std::time_t(-1)) return -1;
    const int64_t span = nowSeconds - int64_t(born);
    if (span < 0) return 0;
    // Someone born on 1 January 2000 has lived 6575 days on 1 January 2018; laid from 1970 that
    // span ends on 2 January 1988, giving 18. Leap days can move the change of age by about a day
    // around the birthday.
    return MyDateTime(span, 0).Year() - 1970;
}

// Status "2" gives 1, an age below adulthood; every other text, the empty one included, gives 18.
int RealNameGate::AgeFromSdkStatus(const std::string& status) {
    if (status == "2") return 1;
    return 18;
}

// Only the user name is filled in; the identity fields are sent empty.
void RealNameGate::SendReport() {
    const std::string userName = GameMain::instance ? GameMain::instance->userName : std::string();
    plat::HttpClient::Instance().Fire(AccountCommand::SignedUrl(
        "/ShiMingRenZheng", {{"nickName", userName}, {"sfz", ""}, {"trueName", ""}, {"year", ""}}));
}

// Accepts the details as a json value or as a pointer to one. They may live inside obj, so
// everything the reply task needs is copied into url and age before it starts.
void RealNameGate::Continue(plat::Component& owner, const EventParam& obj, const Options& options) {
    const nlohmann::json* details = std::any_cast<nlohmann::json>(&obj);
    if (!details) {
        if (auto p = std::any_cast<const nlohmann::json*>(&obj)) details = *p;
    }
    // Comes before the GameMain check, so a player who needs no check can link even when there is
    // no GameMain.
    if (!obj.has_value() || !details || details->is_null()) {
        if (options.link) options.link();
        return;
    }
    GameMain* gm = GameMain::instance;
    if (!gm || !details->is_object()) {
        plat::Log::Error("Real name: the rules gave no details");
        return;
    }
    const std::string userName = gm->userName;
    switch (gm->platId) {
    case PlatDefine::Plat_NONE:
    case PlatDefine::Plat_IOS_Offical:
    case PlatDefine::Plat_Test:
    case PlatDefine::Plat_HaoYouKuaiBao: {
        const std::string idCard = Text(*details, "IdCard");
        if (idCard.empty()) return;
        const int age = AgeFromIdCard(idCard, int64_t(std::time(nullptr)));
        if (age < 0) {
            // The panel validates the number; one without a birth date never reaches the server.
            plat::Log::Error("Real name: the identity number holds no birth date");
            ScreenKit::Tip("实名认证失败");
            return;
        }
        const std::string url = AccountCommand::SignedUrl(
            "/ShiMingRenZheng", {{"nickName", userName},
                                 {"sfz", idCard},
                                 {"trueName", DecodeOnce(Text(*details, "RealName"))},
                                 {"year", std::to_string(age)}});
        owner.StartTask(SendRealNamePkt(url, age, options));
        return;
    }
    case PlatDefine::Plat_QuDao:
    case PlatDefine::Plat_RedovEda: {
        const std::string yingYongBao = GameSettings::Instance().GetString("channel.YingYongBao");
        // The emptiness test keeps an unset setting from matching an empty channelId, which would
        // skip the request.
        if (options.linkAtOnceOnYingYongBao && !yingYongBao.empty() && gm->channelId == yingYongBao) {
            if (options.link) options.link();
            return;
        }
        // These builds get a status instead of typed details, so the name and number fields carry
        // fixed text and only the year depends on the player.
        const int age = AgeFromSdkStatus(Text(*details, "Status"));
        const std::string url = AccountCommand::SignedUrl("/ShiMingRenZheng", {{"nickName", userName},
                                                                               {"sfz", "333333333333333333"},
                                                                               {"trueName", "渠道"},
                                                                               {"year", std::to_string(age)}});
        owner.StartTask(SendRealNamePkt(url, age, options));
        return;
    }
    // Platforms not listed above link directly, without a request.
    default:
        if (options.link) options.link();
    }
}

// With no FangChenMiHelper the checks count as on; only a helper with realNameEnable off stops
// this. A status that is not a number is logged as raw JSON and changes nothing.
void RealNameGate::ReadSignInStatus(const LoginReply& reply) {
    FangChenMiHelper* fcm = FangChenMiHelper::instance;
    GameMain* gm = GameMain::instance;
    if (!gm || (fcm && !fcm->realNameEnable) || !reply.Has("status")) return;
    const auto status = reply.Int("status");
    plat::Log::Info("实名认证状态:" + (status ? std::to_string(*status) : reply.Field("status").dump()));
    if (status == 1) SendReport();
    else if (status == 2 || status == -1) gm->age = 0;
}
