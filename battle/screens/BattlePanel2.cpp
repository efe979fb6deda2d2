/*
 * Hosts a battle replay on a full-screen panel, adding the title, background, buttons and boss
 * gauge that the battle's type calls for. Create hands the record to the replay view, then
 * ShowView hides the optional parts and Title turns on those the type needs. From then on the
 * replay drives the panel through two events: ShowRound shows banners and brings up the skip
 * button, ChangeHp feeds the boss gauge. OnCreated and OnDestroyed must stay paired, since
 * listeners, panel events and the in-battle flag are set in one and undone in the other.
 */
#include "battle/screens/BattlePanel2.h"
#include "battle/screens/FullScreenBattleRunning.h"

#include <charconv>
#include <string>

#include "battle/record/BattleModel.h"
#include "battle/record/BattleTypeDefine.h"
#include "battle/replay/BattlePanel.h"
#include "battle/replay/BossHpBar.h"
#include "battle/screens/BattlePanel2Hooks.h"
#include "battle/screens/BattleSpeedLimit.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/LanguageTool.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourceManager.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

// One set of hooks shared by the program. Its functions may be unset, so lastBuff and
// xueZhanNowBattleType go through CallOr0 and createDanMuView is tested before use.
BattlePanel2Hooks BattlePanel2Hooks::hooks;

namespace {

constexpr float kKaTuTime = 3.0f;
// Decides the number of bars, not their exact size: 1,200,000 HP gives 2 bars, which BossHpBar
// then makes 600,000 each.
constexpr int64_t kHpPerBar = 500000;
// The skip button is centred when alone; beside the cancel button the two stand 87 to either side.
const plat::Vec3 kSkipAlone{0, -800, 0};
const plat::Vec3 kSkipBeside{87, -800, 0};
const plat::Vec3 kCancelBeside{-87, -800, 0};

// Splits "a|b" at the first bar; a further bar stays in b, where ParseInt rejects it. The pointer
// form of any_cast gives null for another type instead of throwing. The views point into obj's
// string, so they hold only as long as obj does.
bool ParsePair(const EventParam& obj, std::string_view& a, std::string_view& b) {
    const std::string* text = std::any_cast<std::string>(&obj);
    if (!text) return false;
    const size_t bar = text->find('|');
    if (bar == std::string::npos) return false;
    a = std::string_view(*text).substr(0, bar);
    b = std::string_view(*text).substr(bar + 1);
    return true;
}

// Succeeds only if the whole text is one number that fits T; empty text, trailing characters and
// overflow all fail.
template <class T>
bool ParseInt(std::string_view s, T& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

int CallOr0(const std::function<int()>& f) { return f ? f() : 0; }

UIDataModel* UiData() {
    DataPool* pool = DataPool::instance;
    return pool ? pool->uiData.get() : nullptr;
}

bool SkipType(int t) {
    // Types 4 and 16 are the gaps in the range 2 to 19.
    return (t >= 2 && t <= 15 && t != 4) || t == 17 || t == 18 || t == 19;
}

} // namespace

void BattlePanel2::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtRound", txtRound);
    v.Field("battlePanel", battlePanel);
    v.Field("imgMap", imgMap);
    v.Field("imgBg", imgBg);
    v.Field("groupRound", groupRound);
    v.Field("imgZhanDouZhong", imgZhanDouZhong);
    v.Field("btnSkip", btnSkip);
    v.Field("bossHp", bossHp);
    v.Field("groupBuff", groupBuff);
    v.Field("groupKatuBuff", groupKatuBuff);
    v.Field("txtBuff1", txtBuff1);
    v.Field("danMuView", danMuView);
    v.Field("btnLianXuTiaoZhanCancel", btnLianXuTiaoZhanCancel);
    v.Field("numLianXu", numLianXu);
    v.Field("txtBattleSpeed", txtBattleSpeed);
}

// False as soon as any link is absent: the manager, the open panel, its view or the view's record.
// A record that has reached its end also counts as not running.
bool FullScreenBattleRunning() {
    plat::GameObject* open = UIManager::instance ? UIManager::instance->GetPanelById(PANEL_ID::BattlePanel2) : nullptr;
    const BattlePanel2* shown = open ? open->GetComponent<BattlePanel2>() : nullptr;
    const BattlePanel* view = shown ? shown->battlePanel.Get() : nullptr;
    return view && view->battleModel && !view->battleModel->end;
}

void BattlePanel2::OnRecord(const BattlePanel2Args& record) {
    Create(record.record);
    // Must follow Create, whose ShowView hides the round label that this turns on again.
    if (record.round > 0) ShowZhenYingZhanRound(record.round);
}

void BattlePanel2::Create(std::shared_ptr<BattleModel> battleModel) {
    // The body captures the parameter by reference, so it has to run before Create returns.
    // OnRecord depends on that too.
    Dispatch("Create", [&] {
        if (!battleModel) {
            plat::Log::Error("BattlePanel2: no record to show");
            return;
        }
        // Set before ShowView, because Title picks everything by it.
        type = battleModel->battleType;
        if (BattlePanel* view = battlePanel.Get()) {
            // The old replay is cleared before the view gets the new record.
            view->Clear();
            view->SetRanderQ(gameObject());
            view->SetBattleModel(battleModel);
        }
        ShowView();
    });
}

// Gives the number to the replay view as well as the label, so the two agree.
void BattlePanel2::ShowZhenYingZhanRound(int index) {
    if (BattlePanel* view = battlePanel.Get()) view->zhenYingZhanRound = index;
    if (plat::UILabel* l = txtRound.Get()) {
        l->gameObject()->SetActive(true);
        l->SetText("第" + std::to_string(index) + "轮");
    }
}

void BattlePanel2::OnCreated() {
    BasePanel::OnCreated();
    DataPool* pool = DataPool::instance;
    if (pool) {
        // Opening this panel ends a pending continuous challenge. The tip appears only if one was
        // pending, while the time is set to -1 either way.
        if (pool->lianXuTiaoZhanTime > 0 && UIManager::instance) UIManager::instance->CreateTipsPanel("主线战斗连续挑战取消");
        pool->lianXuTiaoZhanTime = -1;
    }
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(GameEventTypeDefine::ChangeBossHp, CallBackFunctionWithObject(this, &BattlePanel2::ChangeHp));
        bus->AddListener(GameEventTypeDefine::ShowBattleRound, CallBackFunctionWithObject(this, &BattlePanel2::ShowRound));
        // Remembers that the listeners were really added, as there may have been no event centre;
        // OnDestroyed removes them only then.
        listening_ = true;
    }
    // BtnClick knows the first three by object name but the speed label by the object itself, so
    // that label can be renamed freely.
    for (plat::GameObject* b : {btnSkip.Get(), btnLianXuTiaoZhanCancel.Get(), groupBuff.Get(),
                                txtBattleSpeed ? txtBattleSpeed->gameObject() : nullptr})
        if (b) BindClick(b, "BtnClick", &BattlePanel2::BtnClick);
    if (EventCenter* bus = EventCenter::instance) {
        bus->CallEvent(GameEventTypeDefine::Update_WUJING, plat::ObjRef(gameObject()));
        // Answered by PnClose in OnDestroyed, with the same object as its parameter.
        bus->CallEvent(GameEventTypeDefine::PnOpen, plat::ObjRef(gameObject()));
    }
    if (pool) pool->inFuBenBattle = true;
}

void BattlePanel2::OnDestroyed() {
    if (DataPool* pool = DataPool::instance) pool->inFuBenBattle = false;
    if (EventCenter* bus = EventCenter::instance) {
        bus->CallEvent(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
        if (listening_) {
            // The listener is built anew from the object and method, so the pair must match the
            // one given in OnCreated.
            bus->RemoveListener(GameEventTypeDefine::ChangeBossHp, CallBackFunctionWithObject(this, &BattlePanel2::ChangeHp));
            bus->RemoveListener(GameEventTypeDefine::ShowBattleRound, CallBackFunctionWithObject(this, &BattlePanel2::ShowRound));
        }
    }
    listening_ = false;
    // Drops what is still scheduled for this object, such as the CloseKaTu call added with it as
    // owner, so that no timer calls into a destroyed panel.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(gameObject());
    BasePanel::OnDestroyed();
}

// Withdraws the timers by callback and clears the in-battle flag without waiting for OnDestroyed,
// which clears it again.
void BattlePanel2::Remove() {
    if (TimeLine* tl = TimeLine::GetInstance()) {
        tl->RemoveTimeEvent(TimeLineCall(this, &BattlePanel2::ShowSkip));
        tl->RemoveTimeEvent(TimeLineCall(this, &BattlePanel2::CloseKaTu));
    }
    if (DataPool* pool = DataPool::instance) pool->inFuBenBattle = false;
}

void BattlePanel2::ShowView() {
    Dispatch("ShowView", [&] {
        // Starts from everything hidden, so parts shown for an earlier record do not stay on for a
        // type that lacks them.
        for (plat::GameObject* go : {txtRound ? txtRound->gameObject() : nullptr, groupBuff.Get(), groupKatuBuff.Get(),
                                     btnSkip.Get(), btnLianXuTiaoZhanCancel.Get(), danMuView.Get()})
            ScreenKit::Show(go, false);
        // With type -1 there is no battle to describe, so the parts stay hidden and no title is
        // written.
        if (type == -1) return;
        const BattleSpeedLimit::Limit limit = BattleSpeedLimit::Get();
        // Kept for BtnClick, which steps the speed within this limit.
        maxSpeed = limit.maxSpeed;
        const UIDataModel* ui = UiData();
        if (plat::UILabel* l = txtBattleSpeed.Get()) {
            l->gameObject()->SetActive(limit.shown);
            l->SetText(std::to_string(ui ? ui->nowBattleSpeed : 1));
        }
        ScreenKit::Text(txtBuff1.Get(), std::to_string(CallOr0(BattlePanel2Hooks::hooks.lastBuff)) + "%");
        ScreenKit::Show(groupBuff.Get(), false);
        ScreenKit::Show(btnLianXuTiaoZhanCancel.Get(), false);
        ScreenKit::Show(bossHp ? bossHp->gameObject() : nullptr, false);
        // Comes last because it turns on the buff group, the cancel button and the boss gauge, all
        // hidden just above.
        Title();
    });
}

// Chooses title, background and extra parts by battle type. Cases that set no background leave the
// current picture, and an unlisted type changes nothing.
void BattlePanel2::Title() {
    const DataPool* pool = DataPool::instance;
    const BattlePanel* view = battlePanel.Get();
    const int param = view && view->battleModel ? view->battleModel->param : 0;
    const int fuben = pool ? pool->fubenhuodongNow : 0;
    plat::UILabel* title = imgMap.Get();
    auto background = [this](const std::string& path) {
        if (plat::UITexture* bg = imgBg.Get()) {
            AssetPtr asset = ResourceManager::GetBigPic(path);
            // If no asset comes back, the path itself serves as the texture name.
            bg->SetTexture(asset ? asset->name : path);
        }
    };
    auto boss = [this] {
        // If BossHpBar::Start runs before the first HP event, it hides the gauge again, and
        // BossHpBar::Create brings it back.
        if (BossHpBar* b = bossHp.Get()) b->gameObject()->SetActive(true);
    };
    switch (type) {
    case BattleTypeDefine::EVERYDAY_FUBEN:
        ScreenKit::Text(title, LanguageTool::GetFuBenName(fuben, 0));
        background("gamelevelMap/meiriMAP/everydayFB" + std::to_string(fuben));
        break;
    case BattleTypeDefine::WUJIN: {
        ScreenKit::Text(title, std::to_string(param) + "层");
        // There are ten pictures, 0 to 9: floor 23 uses 3. The added 10 keeps a negative number in
        // range, so -3 gives 7.
        background("gamelevelMap/wujinMAP/wujinFB" + std::to_string((param % 10 + 10) % 10));
        ScreenKit::Show(groupBuff.Get(), true);
        const UIDataModel* ui = UiData();
        const int runs = ui ? ui->wujinTiaoZhan10 : 0;
        // The cancel button needs more than one run, and its label shows one less than the
        // counter: 10 reads "(9)".
        if (runs > 1)
            if (plat::GameObject* cancel = btnLianXuTiaoZhanCancel.Get()) {
                // Takes the centre because the skip button is still hidden; ShowSkip moves them
                // apart later.
                cancel->SetLocalPosition(kSkipAlone);
                cancel->SetActive(true);
                ScreenKit::Text(numLianXu.Get(), "(" + std::to_string(runs - 1) + ") 取消");
            }
        break;
    }
    case BattleTypeDefine::JJC:
        ScreenKit::Text(title, "竞技场");
        background("gamelevelMap/shijieMAP/BOSS");
        break;
    case BattleTypeDefine::BOSS:
        ScreenKit::Text(title, "不朽丰碑");
        background("gamelevelMap/shijieMAP/BOSS");
        boss();
        break;
    case BattleTypeDefine::TESHUFUBEN:
        ScreenKit::Text(title, LanguageTool::GetTeShuFuBenName(fuben, 0));
        break;
    case BattleTypeDefine::BOSSHUODONG:
        ScreenKit::Text(title, "BOSS来袭");
        background("gamelevelMap/shijieMAP/BOSS");
        boss();
        break;
    case BattleTypeDefine::LAXIANGFUBEN: {
        // Without a pool the first tier is assumed; a tier outside 1 to 3 leaves the title as it
        // was.
        const int tier = pool ? pool->nowlaxiangfuben : 1;
        if (tier == 1) ScreenKit::Text(title, "初级考验");
        else if (tier == 2) ScreenKit::Text(title, "中级考验");
        else if (tier == 3) ScreenKit::Text(title, "高级考验");
        break;
    }
    case BattleTypeDefine::QIECUO: ScreenKit::Text(title, "好友切磋"); break;
    case BattleTypeDefine::XUEZHAN: ScreenKit::Text(title, "血战竞技"); break;
    case BattleTypeDefine::XUEZHAN_BIWU: ScreenKit::Text(title, std::to_string(CallOr0(BattlePanel2Hooks::hooks.xueZhanNowBattleType)) + "强"); break;
    case BattleTypeDefine::ZHUANSHENG:
        ScreenKit::Text(title, "转生考验");
        background("gamelevelMap/shijieMAP/BOSS");
        boss();
        break;
    case BattleTypeDefine::YUANZHENG: ScreenKit::Text(title, "远征迷宫"); break;
    case BattleTypeDefine::ZHENYINGZHAN: {
        ScreenKit::Text(title, "阵营战");
        const std::string login = GameMain::instance ? GameMain::instance->loginName : std::string();
        plat::GameObject* holder = danMuView.Get();
        // Built only while the holder is empty, so showing another record does not add a second
        // view.
        if (holder && holder->childCount() == 0 && BattlePanel2Hooks::hooks.createDanMuView) BattlePanel2Hooks::hooks.createDanMuView(holder);
        // The switch is stored per login name, and only the exact text "false" hides the view.
        ScreenKit::Show(holder, localStorage::getItem("danmuswitch" + login) != "false");
        break;
    }
    case BattleTypeDefine::SHUANGMIANBOSS:
        ScreenKit::Text(title, "双免BOSS");
        background("gamelevelMap/shijieMAP/BOSS");
        boss();
        break;
    case BattleTypeDefine::WeiMianZhan:
    case BattleTypeDefine::WeiMianZhanJueZhan: ScreenKit::Text(title, "位面战"); break;
    default: break;
    }
}

// Expects "type|round". The text "-1" is passed over silently, while other unreadable text is
// logged.
void BattlePanel2::ShowRound(const EventParam& obj) {
    const std::string* text = std::any_cast<std::string>(&obj);
    if (!text || *text == "-1") return;
    std::string_view a, b;
    int t = 0, r = 0;
    // The order matters: the views are filled only when ParsePair succeeds, and the short circuit
    // keeps ParseInt from running otherwise.
    if (!ParsePair(obj, a, b) || !ParseInt(a, t) || !ParseInt(b, r)) {
        plat::Log::Error("BattlePanel2: round text unreadable: " + *text);
        return;
    }
    if (t != BattleTypeDefine::FUBEN)
        if (plat::GameObject* banner = Tools::CreateSceneObject(kRoundBanner, groupRound.Get(), {0, 0, 0}, {1, 1, 1}))
            if (auto* label = banner->GetComponentInChildren<plat::UILabel>(true)) label->SetText(std::to_string(r));
    // The skip button appears as round 2 is announced, and only for the types SkipType accepts:
    // "3|2" brings it up, "4|2" and "3|1" do not.
    if (r == 2 && SkipType(t)) {
        ScreenKit::Show(imgZhanDouZhong.Get(), false);
        ShowSkip();
    }
}

void BattlePanel2::ShowSkip(const EventParam&) {
    plat::GameObject* skip = btnSkip.Get();
    if (!skip) return;
    plat::GameObject* cancel = btnLianXuTiaoZhanCancel.Get();
    // Placed by whether the cancel button is showing at this moment; BtnClick moves the skip
    // button back to the centre when cancel is tapped.
    if (cancel && cancel->activeSelf()) {
        skip->SetLocalPosition(kSkipBeside);
        cancel->SetLocalPosition(kCancelBeside);
    } else {
        skip->SetLocalPosition(kSkipAlone);
    }
    skip->SetActive(true);
}

void BattlePanel2::CloseKaTu(const EventParam&) { ScreenKit::Show(groupKatuBuff.Get(), false); }

// Expects "startHp|nowHp". The first readable event sets the gauge up at nowHp without motion;
// later ones ignore startHp and animate to nowHp.
void BattlePanel2::ChangeHp(const EventParam& obj) {
    std::string_view a, b;
    int64_t startHp = 0, nowHp = 0;
    if (!ParsePair(obj, a, b) || !ParseInt(a, startHp) || !ParseInt(b, nowHp)) {
        plat::Log::Error("BattlePanel2: boss HP text unreadable");
        return;
    }
    BossHpBar* bar = bossHp.Get();
    if (!bar) return;
    if (ifCreateHp) {
        bar->ChangeHp(nowHp, 0.25f);
        return;
    }
    const int64_t bars64 = startHp / kHpPerBar;
    // Capped before narrowing, so a huge HP cannot wrap to a wrong count. Below 500,000 HP the
    // count is 0, which BossHpBar::Create raises to 1.
    const int32_t bars = int32_t(std::min<int64_t>(bars64, INT32_MAX));
    // The last argument chooses the text: HP figures for the first two types, a percentage for the
    // other two. The remaining types have no gauge.
    if (type == BattleTypeDefine::BOSS || type == BattleTypeDefine::ZHUANSHENG) bar->Create(startHp, bars, false);
    else if (type == BattleTypeDefine::BOSSHUODONG || type == BattleTypeDefine::SHUANGMIANBOSS) bar->Create(startHp, bars, true);
    else return;
    // Needs Create first, since the fill is worked out from the bar size set there.
    bar->SetStart(nowHp);
    // Set only once the gauge exists, so an event that came without a boss type does not block a
    // later setup.
    ifCreateHp = true;
}

void BattlePanel2::BtnClick(plat::GameObject* go) {
    if (!go) return;
    const std::string& name = go->name();
    BattlePanel* view = battlePanel.Get();
    if (name == "btnSkip") {
        // A tap counts only while the replay is running; the button then hides, so the skip is
        // asked for once.
        if (view && view->battleModel && !view->battleModel->end) {
            view->TiaoGuo();
            ScreenKit::Show(btnSkip.Get(), false);
        }
    } else if (name == "btnLianXuTiaoZhanCancel") {
        ScreenKit::Show(btnLianXuTiaoZhanCancel.Get(), false);
        // Ends the run in three places: the counter here, listeners through the event with false,
        // and the player through the tip.
        if (UIDataModel* ui = UiData()) ui->wujinTiaoZhan10 = 0;
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::WuJinLianXu, false);
        if (UIManager::instance) UIManager::instance->CreateTipsPanel("结束连续挑战");
        // With the cancel button gone, the skip button takes the centre again.
        if (plat::GameObject* skip = btnSkip.Get()) skip->SetLocalPosition(kSkipAlone);
    } else if (name == "groupBuff") {
        // The card is closed by a timer, owned by this object so that OnDestroyed can drop it.
        ScreenKit::Show(groupKatuBuff.Get(), true);
        if (TimeLine* tl = TimeLine::GetInstance())
            tl->AddTimeEvent(TimeLineCall(this, &BattlePanel2::CloseKaTu), kKaTuTime, {}, gameObject());
    } else if (txtBattleSpeed && go == txtBattleSpeed->gameObject()) {
        const UIDataModel* ui = UiData();
        // Steps on from the stored speed, or from 1 without data, within the limit read in
        // ShowView. The label and Apply get the same value.
        const int next = BattleSpeedLimit::Next(ui ? ui->nowBattleSpeed : 1, maxSpeed);
        ScreenKit::Text(txtBattleSpeed.Get(), std::to_string(next));
        BattleSpeedLimit::Apply(next);
    }
}
