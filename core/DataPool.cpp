#include "core/DataPool.h"

#include <nlohmann/json.hpp>

#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/TimeLine.h"
#include "core/UIDataModel.h"
#include "platform/crypto/Crypto.h"
#include "platform/json/JsonGet.h"
#include "platform/json/JsonParse.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

DataPool* DataPool::instance = nullptr;
std::mutex DataPool::lockObject;

namespace {
constexpr int kNote = 1006; // server time and session key

void RouteNote(DataPool& pool, const nlohmann::json& msg) {
    int64_t tm = 0;
    std::string newKey;
    if (!plat::GetInt64(msg, "a", tm) || !plat::GetString(msg, "b", newKey)) {
        plat::Log::Error("pd 1006: missing server time or key");
        return;
    }
    pool.serverTime = tm;
    pool.key = newKey;
    pool.startServerTime = DataPool::RealMilliseconds();
}
} // namespace

DataPool::DataPool() {
    defaultKey = GameSettings::Instance().GetString("defaultKey");
    if (defaultKey.empty()) plat::Log::Error("Settings: defaultKey missing");
    routes[kNote] = RouteNote;
    {
        std::lock_guard lock(lockObject);
        instance = this;
    }
    Init();
}

DataPool::~DataPool() {
    std::lock_guard lock(lockObject);
    if (instance == this) instance = nullptr;
}

void DataPool::Init() {
    tixiaxian = false;
    {
        std::lock_guard lock(lockObject);
        serverData.clear();
    }
    serverDataClone.clear();
    getRoleConfig = false;
    key = defaultKey;
    uiData = std::make_unique<UIDataModel>();
    nowDateTime = MyDateTime(0, 8);
}

void DataPool::AddServerData(std::string text) {
    std::lock_guard lock(lockObject);
    serverData.push_back(std::move(text));
}

void DataPool::AddServerDataToInstance(std::string text) {
    std::lock_guard lock(lockObject);
    if (instance) instance->serverData.push_back(std::move(text));
}

void DataPool::Update() {
    {
        std::lock_guard lock(lockObject);
        serverDataClone.clear();
        serverDataClone.swap(serverData);
    }
    // A route may reset the pool (a logout from a listener); walk what was taken.
    std::vector<std::string> taken;
    taken.swap(serverDataClone);
    for (const std::string& text : taken)
        if (!text.empty()) UpdateModels(text);
    taken.clear();
    if (serverDataClone.empty()) serverDataClone.swap(taken); // keep the capacity
}

void DataPool::UpdateModels(const std::string& text) {
    plat::JsonError error;
    auto tree = plat::JsonParse(text, &error);
    if (!tree) {
        plat::Log::Error("Server message unreadable: " + error.Text());
        return;
    }
    int pd = 0;
    if (!plat::GetInt32(*tree, "pd", pd)) {
        plat::Log::Error("Server message without pd skipped");
        return;
    }
    if (auto it = routes.find(pd); it != routes.end() && it->second) {
        try {
            it->second(*this, *tree);
        } catch (const std::exception& e) {
            plat::Log::Error("pd " + std::to_string(pd) + ": " + e.what());
        }
    }
    const nlohmann::json* msg = &*tree;
    if (EventCenter::instance) EventCenter::instance->CallEvent(pd, EventParam(msg));
    if (GameMain::instance) GameMain::instance->receivePktTime = GameTimeNow();
}

void DataPool::SetRoute(int pd, Route route) { routes[pd] = std::move(route); }

int DataPool::GetPacketIndex(int /*pktId*/) { return ++pktIndex; }

std::string DataPool::GetKey(const std::string& text) { return plat::Crypto::Sha1Hex(key + text, true); }

std::string DataPool::GetLoginKey(const std::string& keyCode, long long tm, const std::string& roleName,
                                  const std::string& passWord) {
    return plat::Crypto::Sha1Hex(keyCode + roleName + passWord + std::to_string(tm), true);
}

int64_t DataPool::RealMilliseconds() {
    plat::Runtime* rt = plat::Runtime::Current();
    return rt ? int64_t(rt->clock().realtimeSinceStartup * 1000.0) : 0;
}

void DataPool::SetServerTime(int64_t tm) {
    serverTime = tm;
    startServerTime = RealMilliseconds();
}

int64_t DataPool::GetServerTime() const { return serverTime - startServerTime + RealMilliseconds(); }

MyDateTime& DataPool::GetNowDate() {
    nowDateTime.UpdateTime(GetServerTime() / 1000);
    return nowDateTime;
}
