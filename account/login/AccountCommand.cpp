/*
 * Builds the account server's request addresses; a signed one hashes and sends the same time
 * stamp, and without a DataPool its signature is empty.
 */
#include "account/login/AccountCommand.h"

#include "account/login/LoginManager.h"
#include "core/DataPool.h"
#include "platform/net/HttpClient.h"

std::string AccountCommand::KeyTime() {
    const int64_t ms = DataPool::ServerNow();
    // A clock at or below zero gives "0"; otherwise the part second is cut off, so 1700000000999
    // gives "1700000000".
    return std::to_string(ms > 0 ? ms / 1000 : 0);
}

std::string AccountCommand::Sign(const std::string& keyTime) {
    if (!DataPool::instance) return {};
    const std::string digest = DataPool::instance->GetKey(keyTime);
    // A digest shorter than 7 characters gives an empty signature; "ABCDEFGH" gives "BCDEFG".
    return digest.size() >= 7 ? digest.substr(1, 6) : std::string();
}

namespace {
std::string Query(const AccountCommand::Params& params) {
    std::string q;
    for (const auto& [key, value] : params) {
        if (!q.empty()) q += '&';
        q += key;
        q += '=';
        q += plat::HttpClient::UrlEncode(value);
    }
    return q;
}
} // namespace

std::string AccountCommand::SignedUrl(const std::string& path, const Params& params) {
    // Taken once: a second reading could fall in the next second and no longer match the
    // signature.
    const std::string keyTime = KeyTime();
    std::string q = Query(params);
    if (!q.empty()) q += '&';
    q += "sign=" + Sign(keyTime) + "&keyTime=" + keyTime;
    return LoginManager::GetLoginUrl() + path + "?" + q;
}

std::string AccountCommand::UnsignedUrl(const std::string& path, const Params& params) {
    const std::string q = Query(params);
    return LoginManager::GetLoginUrl() + path + (q.empty() ? std::string() : "?" + q);
}
