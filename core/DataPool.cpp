/*
 * Queues raw server messages from any thread, then drains them through Update: each text is
 * parsed, its pd picks a route that changes the models, and the pd is raised on the event bus. The
 * constructor fills the routes and start sequence, lets the features add theirs, and only then
 * builds models, because the factories come from those features. A login reply leads to the main
 * scene or straight back into the world, and the end of the start-up data releases the gated start
 * requests. The time message replaces both the signing key and the clock's base, which later
 * requests and time queries read.
 */
#include "core/DataPool.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/BasePacket.h"
#include "core/BossHuoDongPacket.h"
#include "core/BossPacket.h"
#include "core/EventCenter.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/IUIManager.h"
#include "core/MsgReader.h"
#include "core/Opcodes.h"
#include "core/SaturatingAdd.h"
#include "core/TaskModel.h"
#include "core/TimeLine.h"
#include "core/UIDataModel.h"
#include "platform/script/PatchHooks.h"
#include "platform/crypto/Crypto.h"
#include "platform/json/JsonGet.h"
#include "platform/json/JsonParse.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

DataPool* DataPool::instance = nullptr;
std::mutex DataPool::lockObject;

namespace {
void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

// The start of an unreadable message for its log line: at most 80 bytes, never cut inside a
// UTF-8 sequence, control characters shown as spaces so the line stays one line.
// The time message carries the session's signing key: none of its text may reach the log.
bool CarriesSessionKey(const std::string& text) {
    // Searches the raw text, since it may be the very text that failed to parse. Any "pd" in it
    // counts, nested ones too, and so does a longer number that begins with 1006: when in doubt
    // the text is withheld.
    for (size_t at = text.find("\"pd\""); at != std::string::npos; at = text.find("\"pd\"", at + 1)) {
        size_t i = at + 4;
        while (i < text.size() && (text[i] == ' ' || text[i] == ':' || text[i] == '\t')) ++i;
        if (text.compare(i, 4, "1006") == 0) return true;
    }
    return false;
}

std::string Excerpt(const std::string& text) {
    if (CarriesSessionKey(text)) return "(pd 1006, text not logged: it carries the session key)";
    constexpr size_t kMax = 80;
    size_t end = std::min(text.size(), kMax);
    // text[end] is the first byte left out; if it continues a character, the cut moves back to
    // that character's first byte. A three-byte character at bytes 79 to 81 gives end 80, then 79,
    // and is dropped whole.
    if (end < text.size())
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string out = text.substr(0, end);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return out;
}

void SendPacket(BasePacket& pkt) {
    // Without a GameMain the packet is dropped silently.
    if (GameMain::instance) GameMain::instance->Send(pkt);
}

template <class Packet>
void SendWith(int operate) {
    Packet pkt;
    pkt.operate = operate;
    SendPacket(pkt);
}
} // namespace

DataPool::DataPool() : DataPool(RegisteredFeatures()) {}

DataPool::DataPool(const std::vector<FeatureEntry>& features) {
    GameSettings& settings = GameSettings::Instance();
    defaultKey = settings.GetString("defaultKey");
    if (defaultKey.empty()) plat::Log::Error("Settings: defaultKey missing");
    ip = settings.GetString("defaultServerIp");
    QQGroupKey = settings.GetString("QQGroupKey");
    QQGroupIOSKey = settings.GetString("QQGroupIOSKey");
    QQGroupNumber = settings.GetString("QQGroupNumber");
    // The core's rows go in before the features register, so a feature's AddRoute chains after the
    // core's step and its SetRoute replaces it. The registration also fills the factories and
    // hooks that the lasting models and Init below depend on.
    RegisterCoreRoutes();
    RegisterCoreStartRequests();
    RunDataPoolRegistrations(*this, features);
#define DATAPOOL_MAKE_LASTING(Type, field) \
    if (factories.field) field = factories.field();
    DATAPOOL_LASTING_MODELS(DATAPOOL_MAKE_LASTING)
#undef DATAPOOL_MAKE_LASTING
    {
        // The socket side reads instance under this same lock. The scope has to close before Init,
        // which locks the mutex again and would deadlock on it otherwise.
        std::lock_guard lock(lockObject);
        instance = this;
    }
    Init();
}

DataPool::~DataPool() {
    std::lock_guard lock(lockObject);
    // A newer pool may have taken the place already and must keep it. Once the lock is released,
    // no other thread can push into this pool through instance.
    if (instance == this) instance = nullptr;
}

void DataPool::RegisterCoreRoutes() {
    SetRoute(Opcodes::RESPONSE_LOGIN_MSG, [](DataPool& p, const nlohmann::json& m) {
        // The login reply ends a re-link, whatever it says.
        if (IUIManager::instance) IUIManager::instance->RemoveRelinkPanel();
        // A refused login only makes CallLogin return early, so the two hooks below run then as
        // well.
        p.CallLogin(m);
        Call(p.hooks.initPivateChat);
        Call(p.hooks.initTDGAAccount);
    });
    SetRoute(Opcodes::RESPONSE_ROLE_INFO, [](DataPool& p, const nlohmann::json& m) {
        p.roleVo.Update(m);
        // Runs for the first role record after each Init, and after Update because it needs the
        // role id just read.
        if (!p.getRoleConfig) {
            p.getRoleConfig = true;
            p.uiData->GetNowBattleSpeed(p.roleVo.roleId);
        }
    });
    SetRoute(Opcodes::RESPONSE_CREATE_ROLE, [](DataPool& p, const nlohmann::json& m) {
        const MsgReader r(m);
        if (r.OptBool("ok").value_or(false)) {
            // Both values are read before either is stored, so a message rejected at templateId
            // leaves the old name in place as well.
            std::string name = r.String("roleName");
            const int templateId = r.Int32("templateId");
            p.roleVo.roleName = std::move(name);
            p.roleVo.templateId = templateId;
        }
    });
    SetRoute(Opcodes::RESPONSE_SUCCESS_PACKAGE, [](DataPool& p, const nlohmann::json& m) { p.tipData.Update(m); });
    SetRoute(Opcodes::RESPONSE_NOTE, [](DataPool& p, const nlohmann::json& m) {
        // Every request built after this one is signed with the new key.
        const MsgReader r(m);
        const int64_t tm = r.Int64("a");
        std::string newKey = r.String("b");
        p.serverTime = tm;
        p.key = std::move(newKey);
        // Belongs with serverTime: GetServerTime adds the real time passed since this moment, so
        // one must not be set without the other.
        p.startServerTime = RealMilliseconds();
    });
    SetRoute(Opcodes::RESPONSE_BATTLE_RESULT, [](DataPool& p, const nlohmann::json& m) {
        if (!p.hooks.makeBattleModel) return;
        // A null record is not queued.
        if (std::shared_ptr<BattleModel> record = p.hooks.makeBattleModel(m)) p.battleModels.push_back(std::move(record));
    });
    SetRoute(Opcodes::RESPONSE_MAINTASK, [](DataPool& p, const nlohmann::json& m) { p.taskModel->Update(m); });
    SetRoute(Opcodes::RESPONSE_CITYSET, [](DataPool& p, const nlohmann::json& m) { p.roleVo.UpdateCitySet(m); });
    SetRoute(Opcodes::RESPONSE_PACKET_INDEX,
             [](DataPool& p, const nlohmann::json& m) { p.nowGetPacketIndex = MsgReader(m).Int32("a"); });
    SetRoute(Opcodes::RESPONSE_STARTPACKET_END, [](DataPool& p, const nlohmann::json&) { p.StartPacketEnd(); });
}

// The event bosses' state opens the start sequence, ahead of every feature's requests.
void DataPool::RegisterCoreStartRequests() {
    AddStartRequest({.place = 10, .send = [] { SendWith<BossHuoDongPacket>(1); }});
    AddStartRequest({.place = 20, .send = [] { SendWith<BossPacket>(1); }});
}

void DataPool::Init() {
    tixiaxian = false;
    {
        // Held just for the queue; the hooks and reset steps further down run unlocked and may
        // queue messages themselves.
        std::lock_guard lock(lockObject);
        serverData.clear();
    }
    serverDataClone.clear();
    roleVo = RoleVo();
    tipData = ResponseSuccessData();
    uiData = std::make_unique<UIDataModel>();
// The factory runs while the previous model still sits in the field. Without a factory the field
// becomes empty, so users of a model must allow for null.
#define DATAPOOL_MAKE(Type, field) field = factories.field ? factories.field() : nullptr;
    DATAPOOL_MODELS_BEFORE_BATTLES(DATAPOOL_MAKE)
    battleModels.clear();
    DATAPOOL_MODELS_BEFORE_TASKS(DATAPOOL_MAKE)
    taskModel = std::make_unique<TaskModel>();
    DATAPOOL_MODELS_AFTER_TASKS(DATAPOOL_MAKE)
    nowDateTime = MyDateTime(0, 8);
    DATAPOOL_MODELS_AFTER_PAY(DATAPOOL_MAKE)
#undef DATAPOOL_MAKE
    getRoleConfig = false;
    // Requests are signed with the default key again until the next time message brings another.
    key = defaultKey;
    if (hooks.fangChenMiSetAge) hooks.fangChenMiSetAge(0);
    Call(hooks.redPointDestroy);
    Call(hooks.heroFirstGetDestroy);
    // The steps come last so that they find the new models and the default key. A step must not
    // add to resetSteps, as that could invalidate this loop.
    for (const ResetStep& step : resetSteps)
        if (step) step(*this);
}

void DataPool::AddServerData(std::string text) {
    std::lock_guard lock(lockObject);
    serverData.push_back(std::move(text));
}

void DataPool::AddServerDataToInstance(std::string text) {
    std::lock_guard lock(lockObject);
    // Pushes directly instead of calling AddServerData, which would lock the same mutex twice.
    // Without an instance the text is dropped.
    if (instance) instance->serverData.push_back(std::move(text));
}

void DataPool::Update() {
    {
        std::lock_guard lock(lockObject);
        serverDataClone.clear();
        // The swap keeps the lock short and gives the queue the emptied vector with its capacity.
        // Messages that arrive during the drain wait for the next Update.
        serverDataClone.swap(serverData);
    }
    // A route may reset the pool (a logout from a listener); walk what was taken.
    std::vector<std::string> taken;
    // Init clears serverDataClone, so walking that vector directly would destroy the strings under
    // the loop. The messages already taken still run after such a reset.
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
        // The parser's own message quotes the text it stopped at.
        const std::string why = CarriesSessionKey(text) ? "at offset " + std::to_string(error.offset) : error.Text();
        plat::Log::Error("Server message unreadable (" + why + "): " + Excerpt(text));
        return;
    }
    int pd = 0;
    if (!plat::GetInt32(*tree, "pd", pd)) {
        plat::Log::Error("Server message without an int pd skipped: " + Excerpt(text));
        return;
    }
    // A downloaded script may take over the model operation of any pd ("DataPool.Route<pd>").
    plat::PatchHooks* patches = plat::PatchHooks::Active();
    // For pd 1000 the slot is "DataPool.Route1000". A filled slot takes precedence over the routes
    // table; a pd with neither still goes on to the bus.
    const std::string patchKey = patches ? "DataPool.Route" + std::to_string(pd) : std::string();
    if (patches && patches->Has(patchKey)) {
        patches->Call(patchKey, {plat::ScriptArg(*tree)});
    } else if (auto it = routes.find(pd); it != routes.end()) {
        // This copy keeps the route alive if it replaces or erases its own row while running.
        const std::shared_ptr<const Route> route = it->second;
        try {
            (*route)(*this, *tree);
        } catch (const std::exception& e) {
            plat::Log::Error("pd " + std::to_string(pd) + " skipped: " + e.what());
            // A rejected message reaches neither the listeners nor receivePktTime.
            return;
        }
    }
    // Points into the local tree, which dies when this function returns: a listener that needs the
    // data later must copy it.
    const nlohmann::json* msg = &*tree;
    // A listener that trips over the message must not cost the rest of the frame's messages.
    try {
        if (EventCenter::instance) EventCenter::instance->CallEvent(pd, EventParam(msg));
    } catch (const std::exception& e) {
        plat::Log::Error("pd " + std::to_string(pd) + ": a listener failed: " + e.what());
    }
    if (GameMain::instance) GameMain::instance->receivePktTime = GameTimeNow();
}

void DataPool::SetRoute(int pd, Route route) {
    // An empty route removes the row, so HasRoute turns false.
    if (route)
        routes[pd] = std::make_shared<const Route>(std::move(route));
    else
        routes.erase(pd);
}

std::shared_ptr<const DataPool::Route> DataPool::RouteOf(int pd) const {
    auto it = routes.find(pd);
    return it == routes.end() ? nullptr : it->second;
}

void DataPool::AddRoute(int pd, Route route) {
    if (!route) return;
    auto it = routes.find(pd);
    if (it == routes.end()) return SetRoute(pd, std::move(route));
    std::shared_ptr<const Route> first = it->second;
    // Builds a new chained route rather than changing the old one, which may be running. Adding B
    // and then C to A gives (A, B), C; if an earlier step throws, the later ones are skipped.
    it->second = std::make_shared<const Route>([first, then = std::move(route)](DataPool& p, const nlohmann::json& m) {
        (*first)(p, m);
        then(p, m);
    });
}

void DataPool::CallLogin(const nlohmann::json& msg) {
    const MsgReader r(msg);
    // Both fields are read before anything changes, so a malformed reply leaves the login state as
    // it was.
    const bool ok = r.Bool("a");
    std::optional<std::string> name = r.OptString("roleName");
    // A refused login changes nothing, the signed-in name included.
    if (!ok) return;
    if (name) roleName = std::move(*name);
    callLogin = true;
    if (GameMain::CurLoadLevelName != "MainScene") {
        // The loading screen sends the enter-world request once it has preloaded the scene.
        GameMain::LoadTimesConfig();
        if (hooks.loadSceen)
            hooks.loadSceen("MainScene");
        else
            plat::Log::Error("Login accepted but no loading screen to show MainScene");
        return;
    }
    // A reconnect while the main scene shows: enter the world at once.
    if (GameMain::instance) GameMain::instance->reOnline = true;
    LoginWorldPacket enter;
    SendPacket(enter);
}

void DataPool::StartPacketEnd() {
    Call(hooks.redPointInit);
    Call(hooks.heroFirstGetStart);
    Call(hooks.adReportLogin);
    Call(hooks.tapReportLogin);
    // Takes the role id from roleVo, so the role record has to be in by now; the start requests go
    // out after it.
    uiData->GetSetting(roleVo.roleId);
    SendStartPacket();
}

void DataPool::SendStartPacket() {
    // Read once, so all gates judge the same numbers. An empty hook leaves 0. Past(30) fails at
    // level 30 and passes at 31, or at any level once zhuanshen is 1.
    StartProgress progress;
    if (hooks.guajiLevel) progress.guajiLevel = hooks.guajiLevel();
    if (hooks.zhuanshen) progress.zhuanshen = hooks.zhuanshen();
    // A copy: a request that adds another to the sequence must not move the one running.
    const std::vector<StartRequest> requests = startRequests;
    for (const StartRequest& request : requests)
        if (!request.gate || request.gate(progress)) request.send();
}

void DataPool::AddStartRequest(StartRequest request) {
    // SendStartPacket calls send unchecked, and calling an empty std::function throws.
    if (!request.send) {
        plat::Log::Error("Start request at place " + std::to_string(request.place) + " has nothing to send, not added");
        return;
    }
    // upper_bound finds the first larger place, which keeps equal places in order of arrival: a
    // new 20 added to 10, 20, 30 lands between 20 and 30.
    auto at = std::upper_bound(startRequests.begin(), startRequests.end(), request.place,
                               [](int place, const StartRequest& r) { return place < r.place; });
    startRequests.insert(at, std::move(request));
}

std::shared_ptr<BattleModel> DataPool::TakeBattleModel(const std::function<bool(const BattleModel&)>& ofMode) {
    for (auto it = battleModels.begin(); it != battleModels.end(); ++it) {
        if (!*it || !ofMode(**it)) continue;
        // Copied before the erase, which invalidates the iterator and drops the queue's own
        // reference. The hook then sees a queue without this record.
        std::shared_ptr<BattleModel> record = *it;
        battleModels.erase(it);
        if (hooks.battleModelTaken) hooks.battleModelTaken(*record);
        return record;
    }
    return nullptr;
}

std::shared_ptr<BattleModel> DataPool::GetBattleModel(bool deletebattle) {
    if (battleModels.empty()) return nullptr;
    // This copy keeps the record alive past pop_front.
    std::shared_ptr<BattleModel> record = battleModels.front();
    if (deletebattle) battleModels.pop_front();
    if (record && hooks.battleModelTaken) hooks.battleModelTaken(*record);
    return record;
}

// One counter serves every packet kind, whatever id is passed. The first number is 1, and Init
// leaves the count running across reconnects.
int DataPool::GetPacketIndex(int /*pktId*/) { return ++pktIndex; }

std::string DataPool::GetKey(const std::string& text) { return plat::Crypto::Sha1Hex(key + text, true); }

std::string DataPool::GetLoginKey(const std::string& keyCode, long long tm, const std::string& roleName,
                                  const std::string& passWord) {
    // The order of the parts decides the digest: tm is the second parameter but is hashed last, as
    // decimal text.
    return plat::Crypto::Sha1Hex(keyCode + roleName + passWord + std::to_string(tm), true);
}

int64_t DataPool::RealMilliseconds() {
    plat::Runtime* rt = plat::Runtime::Current();
    // Whole milliseconds, so 12.5 seconds give 12500; without a runtime the clock stands at 0.
    return rt ? int64_t(rt->clock().realtimeSinceStartup * 1000.0) : 0;
}

void DataPool::SetServerTime(int64_t tm) {
    serverTime = tm;
    startServerTime = RealMilliseconds();
}

int64_t DataPool::GetServerTime() const {
    // A clock set near an end of 64 bits stays at that end rather than wrapping round.
    return SaturatingAdd(serverTime, RealMilliseconds() - startServerTime);
}

int64_t DataPool::ServerNow() { return instance ? instance->GetServerTime() : 0; }

MyDateTime& DataPool::GetNowDate() {
    // The clock is in milliseconds and the calendar takes seconds. The next call changes the
    // object returned here, so a caller that compares two moments must copy the first.
    nowDateTime.UpdateTime(GetServerTime() / 1000);
    return nowDateTime;
}
