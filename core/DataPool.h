#pragma once
#include <nlohmann/json_fwd.hpp>

#include "core/Hook.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ConfigVo.h"
#include "core/FeatureRegistry.h"
#include "core/MyDateTime.h"
#include "core/OwnedService.h"
#include "core/ResponseSuccessData.h"
#include "core/RoleVo.h"
#include "core/StaticServerListVo.h"

class BattleModel;
class TaskModel;
class UIDataModel;

// The feature models, in the order a reset makes them. Each is owned here without core/ seeing
// its type: the feature that defines it sets its factory in its DataPool phase, and a model whose
// feature is not registered stays empty. One list drives the fields, the factories and the reset.
#define DATAPOOL_MODELS_BEFORE_BATTLES(X) \
    X(PackageModel, packageModel)         \
    X(FubenModel, fubenModel)
#define DATAPOOL_MODELS_BEFORE_TASKS(X)                             \
    X(BuyVo, buyVo)                                                 \
    X(BossModel, bossModel)                                         \
    X(ShuangMianBossHuoDongModel, shuangMianBossHuoDongModel)       \
    X(FriendModel, friendModel)
#define DATAPOOL_MODELS_AFTER_TASKS(X)                              \
    X(EveryDayTaskModel, everyDayTaskModel)                         \
    X(ChouJiangCellVo, choujiangVo)                                 \
    X(RankModel, rankModel)                                         \
    X(AchievementModel, achievementModel)                           \
    X(HeroModel, heroModel)                                         \
    X(BuZhenVo, buzhenVo)                                           \
    X(ChatModel, chatModel)                                         \
    X(EmailModel, emailModel)                                       \
    X(ShopDataVo, shopDataVo)                                       \
    X(PayModel, payModel)
#define DATAPOOL_MODELS_AFTER_PAY(X)                                \
    X(EquipModel, equipModel)                                       \
    X(EquipJianDingModel, equipJianDingModel)                       \
    X(HeroTuJianGuanModel, heroTuJianGuanModel)                     \
    X(HeroHeChengModel, heroHeChengModel)                           \
    X(LianZhiModel, lianzhiModel)                                   \
    X(TianFuModel, tianfuModel)                                     \
    X(FubenHuoDongModel, fubenHuoDongModel)                         \
    X(WuJingModel, wuJingModel)                                     \
    X(OpenSystemModel, openSystemModel)                             \
    X(Active15Model, active15Model)                                 \
    X(JjcModel, jjcModel)                                           \
    X(Active7Model, active7Model)                                   \
    X(ActiveXueJingModel, activeXueJingModel)                       \
    X(ChengHaoModel, chenghaoModel)                                 \
    X(ChengJiuModel, chengjiuModel)                                 \
    X(EquipSaveModel, equipSaveModel)                               \
    X(FubenTeShuModel, fubenTeShuModel)                             \
    X(BossHuoDongModel, bossHuoDongModel)                           \
    X(TanSuoModel, tansuoModel)                                     \
    X(LaXiangModel, laxiangModel)                                   \
    X(DaTiModel, datiModel)                                         \
    X(ShenQiModel, shenQiModel)                                     \
    X(ZhuanShenModel, zhuanShenModel)                               \
    X(PiFuModel, pifuModel)                                         \
    X(XueZhanModel, xueZhanModel)                                   \
    X(XueZhanModel, xuezhanQuanMingModel)                           \
    X(XueZhanEmailModel, xueZhanEmail)                              \
    X(YuanZhengModel, yuanzhengModel)                               \
    X(JueXingModel, jueXingModel)                                   \
    X(XingShouJingYanModel, xingshouJingYanModel)                   \
    X(OtherRoleInfo, otherRoleInfo)                                 \
    X(LaoQuVo, laoquVo)                                             \
    X(ZhuZhanModel, zhuzhanModel)                                   \
    X(ZuDuiModel, zuDuiModel)                                       \
    X(ZhanChangModel, zhanChangModel)                               \
    X(KuangYeZhanChangModel, kuangYeZhanChangModel)                 \
    X(ZhanChang12WinModel, zhanChang12WinModel)                     \
    X(KuangYeZhanChang12WinModel, kuangYeZhanChang12WinModel)       \
    X(LeYuanModel, leYuanModel)                                     \
    X(JiaYuanModel, jiaYuanModel)                                   \
    X(JiaYuanModel, fJiaYuanModel)                                  \
    X(JieQuModel, jieQuModel)                                       \
    X(FeiQiuModel, feiQiuModel)                                     \
    X(ZhenYingModel, zhenYingModel)                                 \
    X(MoNiZhanModel, moNiZhanModel)                                 \
    X(WeiMianZhanModel, weiMianZhanModel)                           \
    X(BiaoQingModel, biaoQingModel)                                 \
    X(XinYangShenXiangModel, xinYangShenXiangModel)                 \
    X(FeiJiDataPool, feiJiDataPool)                                 \
    X(ObjectPool, objectPool)
// Made once by the constructor; they survive resets.
#define DATAPOOL_LASTING_MODELS(X)              \
    X(ChatDaTiModel, chatDaTiModel)             \
    X(SkillZhuanJingModel, skillZhuanJingModel) \
    X(JiZiModel, jiziModel)
#define DATAPOOL_ALL_MODELS(X)           \
    DATAPOOL_MODELS_BEFORE_BATTLES(X)    \
    DATAPOOL_MODELS_BEFORE_TASKS(X)      \
    DATAPOOL_MODELS_AFTER_TASKS(X)       \
    DATAPOOL_MODELS_AFTER_PAY(X)         \
    DATAPOOL_LASTING_MODELS(X)

#define DATAPOOL_DECLARE_TYPE(Type, field) class Type;
DATAPOOL_ALL_MODELS(DATAPOOL_DECLARE_TYPE)
#undef DATAPOOL_DECLARE_TYPE

// Calls the player-data root makes into layers that core/ does not see. The layer that owns
// each call fills its slot when it registers; an empty slot does nothing.
struct DataPoolHooks {
    // The loading screen: change to a scene through it.
    Hook<void(const std::string& scene)> loadSceen;
    // Accounts and analytics.
    Hook<std::string()> getLoginUrl; // the account server's base address
    Hook<void()> initTDGAAccount;
    Hook<void()> adReportLogin;  // attribution login report, mode 1, type 1
    Hook<void()> tapReportLogin;
    Hook<void(int age)> fangChenMiSetAge; // only when the play-time guard exists
    // Chat: the private-chat list of the signed-in role.
    Hook<void()> initPivateChat;
    // Red dots and first-hero popups.
    Hook<void()> redPointInit;
    Hook<void()> redPointDestroy;
    Hook<void()> heroFirstGetStart;
    Hook<void()> heroFirstGetDestroy;
    // The campaign level reached and the reincarnation count, which gate the start requests.
    Hook<int()> guajiLevel;
    Hook<int()> zhuanshen;
    // Battle records: one made from a pd 1011 message, and what taking the oldest one means to
    // the campaign (its last fight, level and line-up).
    Hook<std::shared_ptr<BattleModel>(const nlohmann::json& msg)> makeBattleModel;
    Hook<void(BattleModel& taken)> battleModelTaken;
};

// What the start requests are gated on, read once for the whole start sequence.
struct StartProgress {
    int guajiLevel = 0; // the campaign level reached
    int zhuanshen = 0;  // the reincarnation count

    // The usual gate: past the campaign level, or reborn at least once.
    bool Past(int level) const { return guajiLevel > level || zhuanshen > 0; }
};

// One request of the start sequence, which goes out when the start-up data has ended (pd 1139).
struct StartRequest {
    // Lower places go out first, equal places in the order they were added. The core's own two
    // hold 10 and 20; the features hold the tens after them (grep AddStartRequest).
    int place = 0;
    std::function<bool(const StartProgress&)> gate{}; // empty: sent whatever the progress
    std::function<void()> send{};
};

// The player-data root: the received-message queue, the models and role record it feeds, the
// request-signing state, the server address and clock. Made once by GameMain; Init resets it on
// reconnect and logout.
//
// Server messages reach the models through `routes` (pd -> model operation): the core's own
// rows are set by the constructor, each feature adds its rows in its entry's DataPool phase
// (core/FeatureRegistry.h). Every message is raised on the bus with its pd after its route ran;
// a message that does not parse, has no int "pd", or that its route rejects (MessageError: a
// field missing or of the wrong type or width) is logged and skipped, and the drain goes on. A
// script patch in the slot "DataPool.Route<pd>" replaces that pd's model operation (it gets the
// parsed message).
class DataPool {
public:
    using Route = std::function<void(DataPool&, const nlohmann::json& msg)>;
    using ResetStep = std::function<void(DataPool&)>;

    static DataPool* instance;
    static std::mutex lockObject; // guards serverData of every instance
    // Run at the end of every Init: a feature puts its lasting models back to their first state.
    std::vector<ResetStep> resetSteps;

    // The features' DataPool phase runs after the core's routes and before the first reset: the
    // default one of every feature registered so far, the other of the given list only.
    DataPool();
    explicit DataPool(const std::vector<FeatureEntry>& features);
    ~DataPool();

    // Reset of the player data: drops queued messages, new role record, result and models, an
    // empty battle queue, the session key back to the default. Address, counter, clock, login
    // names and the lasting models survive.
    void Init();

    // One received message; callable from any thread.
    void AddServerData(std::string text);
    // The same for the current instance, if any (the socket callback holds no pointer).
    static void AddServerDataToInstance(std::string text);
    // Drains the queue and routes each message in arrival order (once per frame).
    void Update();
    void UpdateModels(const std::string& text);

    // Adds or replaces the model operation of one pd; AddRoute runs `route` after the pd's
    // current one.
    void SetRoute(int pd, Route route);
    void AddRoute(int pd, Route route);
    bool HasRoute(int pd) const { return routes.count(pd) != 0; }
    // What is routed for `pd` now (none: nothing): a route set in its place that runs it after its
    // own step keeps what was registered before.
    std::shared_ptr<const Route> RouteOf(int pd) const;

    // The login reply (pd 1000) and the end of the start-up data (pd 1139).
    void CallLogin(const nlohmann::json& msg);
    void StartPacketEnd();
    // Sends the start requests whose gates pass, in place order.
    void SendStartPacket();
    // Puts a request into the start sequence at its place (a feature does so at registration).
    void AddStartRequest(StartRequest request);
    // The oldest queued battle record, removed when `deletebattle`; nullptr when none.
    std::shared_ptr<BattleModel> GetBattleModel(bool deletebattle);
    // The oldest queued record that `ofMode` accepts, removed from wherever it sits in the queue
    // (a record of another mode at the head does not hold it back); nullptr when none.
    std::shared_ptr<BattleModel> TakeBattleModel(const std::function<bool(const BattleModel&)>& ofMode);

    // Signing.
    int GetPacketIndex(int pktId);
    // SHA-1 of key + text, 40 uppercase hex digits.
    std::string GetKey(const std::string& text);
    std::string GetLoginKey(const std::string& keyCode, long long tm, const std::string& roleName,
                            const std::string& passWord);

    // Server clock: milliseconds since the epoch, advanced by the local real-time clock.
    void SetServerTime(int64_t tm);
    int64_t GetServerTime() const;
    // The game's pool's server clock; 0 without a pool (a test or tool with no player data).
    static int64_t ServerNow();
    static int64_t RealMilliseconds();
    // The shared UTC+8 calendar value, recomputed from the server clock on every call.
    MyDateTime& GetNowDate();

    // Session, signing and queue.
    std::string logicIp;
    int logicPort = 0;
    StaticServerListVo staticServerListVo;
    std::string ip;   // a default game-server address (a setting); the session uses logicIp
    int port = 11001;

    std::string key;
    std::string defaultKey; // a setting of the build
    int pktIndex = 0;       // never reset
    int nowGetPacketIndex = 0;

    int64_t serverTime = 0;
    int64_t startServerTime = 0; // real ms at the last set (64-bit so long uptimes never wrap)

    std::vector<std::string> serverData;      // guarded by lockObject
    std::vector<std::string> serverDataClone; // taken for the current drain
    std::deque<std::shared_ptr<BattleModel>> battleModels; // oldest first
    MyDateTime nowDateTime{0, 8}; // remade by Init

    int roleId = 0; // the signed-in account's number
    std::string roleName;
    bool callLogin = false; // the loading screen sends the enter-world request and clears it
    bool tixiaxian = false; // kicked out: no reconnect question
    bool getRoleConfig = false;

    ResponseSuccessData tipData;
    RoleVo roleVo;
    std::unique_ptr<UIDataModel> uiData; // remade by Init
    ConfigVo configVo;                   // made once; survives Init

    // Chat-group link data; settings that the content server's answer replaces.
    std::string QQGroupKey, QQGroupIOSKey, QQGroupNumber;

    // Feature state kept here for its features.
    int nowlaxiangfuben = 1;
    int lianXuTiaoZhanTime = -1;
    float codeTime = -60;
    int fubenhuodongNow = 0;
    std::string fubenhuodongImg;
    bool inBossBattle = false;
    bool inFuBenBattle = false;
    bool ifShake = false;
    bool xuezhanAutoBattle = false;
    bool ShowLevelUp = false;
    float lastShowTime = 0;
    float lastFriendFindTime = 0;
    int64_t datiTime = 0;
    int lastPVPJifen = 0;
    std::vector<int> achId;
    std::vector<int> zhandouAchId;
    bool firstLoginIn = true;
    bool firstLogin = true;
    int lastRank = -1;
    int noteId = 0, netDelay = 0, battleLevelId = 0, nowYaoQingLevelId = 0, linkTime = 0;
    bool netConnect = false, reOnlineTip = false, openQianDao = false;
    int64_t serverStartTime = 0;

    // Models.
    std::unique_ptr<TaskModel> taskModel;
#define DATAPOOL_DECLARE_FIELD(Type, field) OwnedService<Type> field;
    DATAPOOL_ALL_MODELS(DATAPOOL_DECLARE_FIELD)
#undef DATAPOOL_DECLARE_FIELD

    struct Factories {
#define DATAPOOL_DECLARE_FACTORY(Type, field) std::function<OwnedService<Type>()> field;
        DATAPOOL_ALL_MODELS(DATAPOOL_DECLARE_FACTORY)
#undef DATAPOOL_DECLARE_FACTORY
    };
    Factories factories;
    DataPoolHooks hooks;

    // Shared, so that a route replaced while it runs lives until it returns.
    std::unordered_map<int, std::shared_ptr<const Route>> routes;
    std::vector<StartRequest> startRequests; // in place order

private:
    void RegisterCoreRoutes();
    void RegisterCoreStartRequests();
};
