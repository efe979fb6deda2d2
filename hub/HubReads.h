#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class DataPool;
class HeroVo;

// What the hub (its main screen, bottom bar and red dots) reads of the features above it, and its
// copies of the campaign's progress and the main line-up. Each feature writes its part from the
// routes its entry registers, after its own model took the message, so the hub needs none of
// their models; each part holds only the fields a reader reads. A part left null has had no
// message since the last reset, and the red-dot predicates that need it read false (and say so
// once per run). A login and a reset of the player data empty the whole record.
class HubReads {
public:
    struct Task { // a task's progress record
        int32_t id = 0;
        int32_t num = 0;
        bool tip = false;
    };
    struct Mail {
        std::string reward;
        bool getReward = false;
    };
    using MailBox = std::vector<Mail>;

    struct Pay {
        int32_t lastQianDao = 0, lastQianDaoDay = 0;
        int64_t yuekaEndTime = 0, jikaEndTime = 0, zskaEndTime = 0;
        bool yuekaGet = false, jikaGet = false, zskaGet = false;
        bool rewardShouChong = false;
        int32_t pays = 0; // recharges made
    };
    struct Jjc {
        int32_t todayAttackTimes = 0;
        bool todayReward = false;
    };
    struct LaoQu {
        bool openLaoQuReward = false, reward = false;
        int32_t attackTimes = 0, rewardTimes = 0;
    };
    struct Active15 {
        int64_t startTime = 0;
        std::vector<Task> cells;
    };
    struct Timed { // an event window with task rows (7-day event)
        int64_t startTime = 0, endTime = 0;
        std::vector<Task> cells;
    };
    struct Boss {
        int64_t bossAttackTime = 0;
        int64_t startTime = 0, endTime = 0, nowHp = 0;
        int32_t canAttackTime = 0, todayAttackTimes = 0;
        bool todayReward = false;
    };
    struct TanSuoGroup {
        int32_t id = 0;
        int64_t startTime = 0;
    };
    struct TanSuo {
        std::vector<TanSuoGroup> cells;
        std::vector<int32_t> heroIndexs; // heroes out in a group
    };
    struct LianZhiSlot {
        int32_t id = 0, itemId = 0;
        int64_t startTime = 0;
        int32_t num = 0;
        bool tip = false;
    };
    struct LianZhi {
        std::vector<LianZhiSlot> cells; // in the refining model's order
        // A slot id that can take the item now, -1 when none.
        int32_t GetLianZhiNonePos(int32_t itemId) const;
        // The refining model's own search.
        std::function<int32_t(int32_t itemId)> nonePos;
        // The refining model keeps the finished mark too: told each time the main screen's clock
        // changes a slot's mark.
        std::function<void(size_t slot, bool tip)> tipChanged;
    };
    struct XinYang {
        bool active = false;
        std::vector<int32_t> levels; // statue levels of reincarnations 12 to 20
        int32_t GetLevel(int32_t zhuanshen) const;
    };
    struct JiaYuan {
        struct HuoBan {
            int32_t buildType = 0;
            int64_t startTime = 0;
        };
        struct Log {
            int32_t logType = 0;
            int64_t time = 0;
        };
        std::vector<HuoBan> hbList;
        std::vector<int64_t> ntEndTimes;
        int64_t chongwuEndTime = 0;
        int32_t chongwuTime = 0;
        std::vector<Log> logList, readLogList;
    };
    struct ActiveXueJing {
        int64_t xiaoyouxiStartTime = 0, xiaoyouxiEndTime = 0, jiziStartTime = 0, jiziEndTime = 0;
    };
    struct JiZi {
        std::vector<Task> cells;
        bool duihuanTip = false;
        std::vector<int32_t> jiziIds, jiziTimes; // parallel: exchange row, times exchanged
    };
    struct HuoDongFuBen {
        int32_t todayTime = 0;  // attempts left today in the dungeons open today
        int32_t todayLevel = 0; // their unlocked levels, summed
    };
    struct WuJin {
        int32_t saodangTime = 0, level = 0;
    };
    struct CountedTask {
        int32_t taskId = 0, complateTimes = 0;
    };
    struct LaXiang {
        struct Figure {
            int32_t id = 0;
            bool open = false;
            int32_t jie = 0;
        };
        std::vector<Figure> laxiangs;
        std::vector<CountedTask> tasks;
        int32_t canAttackTime = 0;
    };
    struct YuanZheng {
        int32_t times = 0;
        bool start = false;
        std::shared_ptr<std::vector<int32_t>> hps; // null when the run has none
        int32_t step = 0, hadStep = 0;
    };
    struct DaTi {
        int64_t startTime = 0, endTime = 0;
        int32_t jifen = 0, canDaTiTimes = 0;
        bool reward[5] = {false, false, false, false, false};
    };
    struct Progress { // awakening, mastery and artifact tasks share this shape
        int32_t id = -1; // template whose task runs, -1 none
        std::vector<Task> tasks;
        std::vector<int32_t> heros; // templates already done
        int32_t nowUseId = 0;       // artifacts: the main role's, 0 none
        std::vector<int32_t> owned; // artifacts: templates owned
    };
    struct ZhuZhanVo {
        int32_t heroTemplateId = 0;
        int32_t taskProgress = 0;
        std::vector<int32_t> posHeroIndexs = std::vector<int32_t>(4, 0);
        // The heroes in the slots: they stand in no hero list.
        std::vector<std::shared_ptr<HeroVo>> heros;
    };
    struct ZhuZhan {
        int32_t id = -1;
        Task task;
        std::vector<ZhuZhanVo> cells;
        const ZhuZhanVo* GetZuZhan(int32_t templateId) const;
    };
    struct XueZhan {
        struct BiWu {
            int32_t index = 0, ya1 = 0, ya2 = 0;
        };
        int32_t todayAttackTimes = 0;
        bool todayReward = false;
        std::vector<BiWu> biwu32, biwu16, biwu8, biwu4;
        std::shared_ptr<BiWu> biwu2;
        // This week's knockout schedule (type 1 bets open, 2 bets close, other fights start).
        int64_t (*GetTargetTime)(int32_t round, int32_t type) = nullptr;
    };
    struct MoNiZhan {
        int32_t week = 0, battleTime = 0, yazhuWinNum = 0;
        std::vector<int32_t> rewardIds;
    };
    struct ZuDui {
        struct Task {
            std::vector<int32_t> workHeros;
            bool reward = false;
            int64_t endTime = 0;
        };
        std::vector<Task> cells;
        int32_t squadId = -1; // the own squad, -1 none
        int32_t requests = 0;
        std::string leaderName;
        int64_t outGroupTime = 0;
        int32_t mapId = 0;
        std::vector<int32_t> mapHeros; // map k (from 1) at k - 1; 0 none
    };
    struct ZhanChang {
        int32_t challengeTime = 0, nowState = 0, chuanqibi = 0;
    };
    struct KuangYe {
        int64_t startTime = 0, endTime = 0;
        int32_t challengeTime = 0, nowState = 0, totalWin12Time = 0, chenghaoId = 100096;
        std::vector<int32_t> rewards;
    };
    struct ZhenYing {
        struct BiWu {
            int32_t rank = 0, ya1 = 0, ya2 = 0;
        };
        struct TaskVo {
            int32_t id = 0, num = 0;
            bool hadGetReward = false;
        };
        int64_t startTime = 0, endTime = 0;
        bool baoming = false;
        int32_t road = 0, day = 0;
        int32_t dataDay = 0; // the war data's day: 1 while the sign-up runs
        std::vector<BiWu> biwuList;
        std::vector<TaskVo> taskList;
        MailBox email;
        // The bets window of a finals bout (type 1 open, 2 close).
        int64_t (*GetYaZhuTime)(int32_t rank, int32_t type) = nullptr;
    };
    struct WeiMian {
        struct BiWu {
            int32_t rank = 0, ya1 = 0, ya2 = 0;
            std::string roleId1, roleId2;
        };
        bool open = false;
        int32_t zhenying = 0; // the player's camp, 0 none
        bool baoming = false;
        int32_t index = 0, battleTime = 0, tiaozhengcishu = 0; // index: the season, in local keys
        std::vector<int32_t> jifens, rewards;
        std::vector<BiWu> biwuList;
        MailBox email;
        int64_t baomingStartTime = 0, day1Time = 0;
        int64_t startTime1 = 1296000000, endTime1 = 1728000000;
        int64_t startTimes[6] = {0, 0, 0, 0, 0, 0}; // evenings 2 to 7
        int64_t juezhanDuration = 20 * 60 * 1000;
        int64_t (*GetYaZhuTime)(int32_t rank, int32_t type) = nullptr;
        // The local key the line-up editor writes once the season's finals line-up was looked at.
        std::string zhenRongKey;
    };

    std::shared_ptr<Pay> pay;
    std::shared_ptr<Jjc> jjc;
    std::shared_ptr<LaoQu> laoqu;
    std::shared_ptr<Active15> active15;
    std::shared_ptr<Timed> active7;
    std::shared_ptr<Boss> boss, huoDongBoss, shuangMianBoss;
    std::shared_ptr<TanSuo> tansuo;
    std::shared_ptr<LianZhi> lianzhi;
    std::shared_ptr<XinYang> xinYang;
    std::shared_ptr<JiaYuan> jiaYuan;
    std::shared_ptr<ActiveXueJing> activeXueJing;
    std::shared_ptr<JiZi> jizi;
    std::shared_ptr<Progress> jueXing, zhuanJing, shenQi;
    std::shared_ptr<ZhuZhan> zhuzhan;
    std::shared_ptr<XueZhan> xueZhan;
    std::shared_ptr<MailBox> xueZhanEmail;
    std::shared_ptr<MoNiZhan> moNiZhan;
    std::shared_ptr<ZuDui> zuDui;
    std::shared_ptr<ZhanChang> zhanChang;
    std::shared_ptr<KuangYe> kuangYe;
    std::shared_ptr<ZhenYing> zhenYing;
    std::shared_ptr<WeiMian> weiMian;
    std::shared_ptr<std::vector<int32_t>> chIds; // owned titles
    std::shared_ptr<bool> emailTip, feiJiTip, zhaoHuanTip;
    std::shared_ptr<std::vector<int32_t>> friendApplyIds;
    std::shared_ptr<int32_t> teShuTodayTime; // special-dungeon attempts today
    std::shared_ptr<HuoDongFuBen> huoDongFuBen;
    std::shared_ptr<WuJin> wuJin;
    std::shared_ptr<LaXiang> laxiang;
    std::shared_ptr<std::vector<int32_t>> xinShouHadGetRewards;
    std::shared_ptr<std::vector<CountedTask>> everyDayTasks; // ids 199 and below, then 1001 to 1004
    std::shared_ptr<YuanZheng> yuanZheng;
    std::shared_ptr<DaTi> daTi;
    std::shared_ptr<std::vector<int32_t>> leYuanTemplates; // heroes living in the paradise
    struct ShopData { // the camp-war shop stock and the purchases of this refresh
        std::vector<int32_t> zyShop, zyYouXianShop;
        std::vector<std::pair<int32_t, int32_t>> bought; // (record id, purchases)
        int32_t HadBuyNum(int32_t recordId) const;
    };
    std::shared_ptr<ShopData> shopData;
    struct TianFu {
        std::vector<std::pair<int32_t, int32_t>> tianfus; // (talent id, skill level)
        int32_t hadTianFuDianShu = 0;
        bool (*CanOpenTianFu)(int32_t id) = nullptr;
        const int32_t* GetSkillLevel(int32_t id) const;
    };
    std::shared_ptr<TianFu> tianFu;
    struct LeiChong { // the cumulative-recharge tiers of the player's band
        std::vector<int32_t> tierAmounts; // the band's rows, by amount
        int32_t rmb = 0;
        std::vector<int32_t> leijiChongReward; // amounts already taken
    };
    std::shared_ptr<LeiChong> leiChong;

    // The campaign (pd 1008): progress, last idle collection (-1: no idle data yet), and whether
    // the once-per-login idle step ran.
    int guajiLevel = 0;
    int64_t lastGuaJiTime = -1;
    bool openGuaJi = false;
    int zhuanshen = 0;        // the rebirth count (pd 1105)
    int nowUseChengHao = 0;   // the title worn
    int64_t bossHuoDongStartTime = 0;
    int jieIndex = 0;         // street of the own home, 0 none
    // The main line-up: six hero indexes (0 empty), its power and the campaign line-up index.
    std::array<int, 6> zhenRong{};
    int64_t zhanli = 0;
    int nowFuBenIndex = 0;
    int GetHeroNum() const;

    bool Reborn() const { return zhuanshen >= 1; }
    // A gate "progress above n" is open at once for a reborn player.
    bool Above(int n) const { return guajiLevel > n || Reborn(); }

    // Copies the main line-up, its power and campaign index from the line-up model (nothing
    // without one).
    static void CopyLineUp(const DataPool& pool);

    // The one record.
    static HubReads& Get();
};
