#pragma once
#include <cstdint>
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"

class LoginReply;

// The step after the real-name rules: turns the typed identity details (or the channel SDK's
// result) into an age, reports it to the account server and links on success. The login
// manager and the server panel each run it, with the differences their screens need.
class RealNameGate {
public:
    struct Options {
        // Channel builds on the YingYongBao channel link without asking the account server.
        bool linkAtOnceOnYingYongBao = false;
        // A refusal other than "not verified" asks the rules again (otherwise only a tip).
        bool askAgainOnOtherFailure = false;
        CallFunction link;                 // the screen's link step
        CallBackFunctionWithObject again;  // the screen's own CheckRealName, for asking again
    };

    // obj: empty (no check needed) or a nlohmann::json object ({"IdCard","RealName"} or {"Status"}).
    // The reply task runs on `owner`.
    static void Continue(plat::Component& owner, const EventParam& obj, const Options& options);

    // Whole years from the birth date in the identity number (characters 6 to 13, read as a
    // local date) to `nowSeconds`, counted as a span laid from 1970; -1 when no date can be read.
    static int AgeFromIdCard(const std::string& idCard, int64_t nowSeconds);
    // The age a channel SDK's real-name status stands for.
    static int AgeFromSdkStatus(const std::string& status);
    // The report the account server asks for with status 1; its reply is not read.
    static void SendReport();
    // A sign-in reply's identity-check state, when the checks are on: status 1 sends the
    // report, 2 or -1 mark the player unverified (age 0).
    static void ReadSignInStatus(const LoginReply& reply);
};
