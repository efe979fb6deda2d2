#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/CallBack.h"
#include "core/OwnedService.h"
#include "core/PlatDefine.h"
#include "core/StaticServerListVo.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Task.h"

class ActivePool;
class BasePacket;
class DataPool;
class EventCenter;
class FrameCenterManager;
class NetWebSocket;
class ResloadPool;
class SDKManager;
class StaticDataPool;
class TalkingDataManager;
class TimeLine;

struct GameMainServiceFactories {
    std::function<OwnedService<StaticDataPool>()> staticDataPool;
    std::function<OwnedService<ActivePool>()> activePool;
    std::function<OwnedService<ResloadPool>()> resloadPool;
    std::function<OwnedService<TalkingDataManager>()> talkingDataManager;
};

// The one root object: owns the process-wide services, runs the client's per-frame work in a
// fixed order, receives native callbacks by name and is the one entry of every request.
class GameMain : public plat::Component {
public:
    PLAT_COMPONENT(GameMain)

    static GameMain* instance;
    static std::string CurLoadLevelName;
    static GameMainServiceFactories serviceFactories;

    GameMain();
    ~GameMain() override;

    // Requests.
    void Send(BasePacket& pkt);
    void SendStringPacket(const std::string& text);
    void SendLogPkt(const std::string& text);
    void SendPkt(const std::string& url);
    void GetServerTimeWithOutLogin();
    void SetInReview(bool review) { inReview = review; }

    static void ExitGame();
    static void EscClick();
    void Quit(const EventParam& param = {});

    // Session.
    void NetConnect(const EventParam& param);
    void LinkServer();
    void LinkAgain(const EventParam& param = {});
    void DestroyNet();
    void DestroyLogicNet();
    void UpdateNet(bool lost, const std::string& name);
    void CheckNet();
    void CheckRelink(const EventParam& param = {});
    void CheckReconnect();

    // Settings files of the data folder, into and out of DataPool::instance->configVo. A
    // missing file leaves the values as they are.
    void LoadMusicConfig();
    static void SaveMusicConfig();
    static void SaveEftConfig();
    static void SaveYuYinConfig();
    // Only a line-up text longer than 4 characters is kept.
    static void SaveBuZhenConfig(const std::string& strs);
    // The account's daily counters, restored only when saved on the same UTC+8 day.
    static void LoadTimesConfig();
    static void SaveTimesConfig();

    // Native callbacks (by method name, one text).
    void GetMobileMessage(const std::string& msg);
    void OnSDKExitResult(const std::string& text);
    void OnSDKLoginResult(const std::string& text);
    void OnSDKPayResult(const std::string& text);
    void OnSDKChargeResult(const std::string& text);
    void OnSDKExtendResult(const std::string& text);
    void OnSDKRealNameResult(const std::string& text);

    // Owned services, in the order they are made.
    std::unique_ptr<EventCenter> evt;
    std::unique_ptr<DataPool> dataPool;
    std::unique_ptr<FrameCenterManager> frameCenter;
    std::unique_ptr<FrameCenterManager> fixFrameCenter;
    OwnedService<StaticDataPool> staticDataPool;
    OwnedService<ActivePool> activePool;
    OwnedService<ResloadPool> resloadPool;
    std::unique_ptr<TimeLine> timeLine;
    OwnedService<TalkingDataManager> talkingDataManager;
    std::unique_ptr<NetWebSocket> net;
    std::unique_ptr<SDKManager> sdkManager;

    // What the host applies: frame rate and, on the desktop, the window.
    int targetFrameRate = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    bool fullScreen = true;
    bool runInBackground = false;
    bool neverSleep = false;

    // Build and platform facts.
    PlatDefine platId = PlatDefine::Plat_IOS_Offical;
    std::string channelId = "0";
    std::string adTag;
    int serverType = 0;
    bool inReview = false;
    int packageVersion = 1;
    int iosSmallVersion = 0;
    std::string startVersion = "version1558669527754";
    bool loadServerFromServer = false;
    std::string clientVer;

    // Device and account facts.
    plat::Vec3 notchSize{};
    bool ifQQinstalled = true;
    bool ifWeiXinInstalled = true;
    std::string imei, caid, oaid, androidID;
    std::string userName, loginName, openId;
    StaticServerListVo serverVo; // the chosen game server
    int age = -1;
    bool if18 = true;
    float battleSpeed = 1;

    // Frame-rate figure.
    float updateInterval = 0.5f;
    double lastInterval = 0;
    int frames = 0;
    float fps = 0;

    // Script tick.
    float luaTickDuration = 1;
    double lastLuaTickTime = 0;

    // Session state.
    bool connected = false;
    bool reOnline = false;
    bool forceOut = false;
    bool tipNetError = false;       // guarded by lockObject
    std::string neterrorserver;     // guarded by lockObject
    std::recursive_mutex lockObject;
    bool ifLinkAgain = true;
    float sendPktTime = 0;
    float receivePktTime = 0;
    float reconnectTime = 5;
    bool firstInit = true;

protected:
    void OnCreated() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroyed() override;
    void OnApplicationQuit() override;

private:
    static plat::Task Fetch(std::string url);
    // platId, serverType, packageVersion, iosSmallVersion, startVersion, loadServerFromServer.
    void ReadBuildFacts();
    bool listening_ = false;
};
