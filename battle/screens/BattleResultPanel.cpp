/*
 * Shows a battle's outcome and its drops, then hands control back when the panel goes away. Create
 * stores the outcome and type and runs ShowView, which parses the drop text in the shared DataPool
 * and fills `bars` and `exp`; MarkItems and, on closing, ShowEft work from those two. Update
 * closes the panel by itself when ShowView has found a continuous run. Remove then decides whether
 * the battle panel underneath is destroyed or the next run starts.
 */
#include "battle/screens/BattleResultPanel.h"

#include <algorithm>

#include "battle/replay/BattlePanel.h"
#include "battle/replay/BattleResultKey.h"
#include "battle/screens/BattleDropList.h"
#include "battle/screens/BtnTipsPacket.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "core/TimeLine.h"
#include "core/UIDataModel.h"
#include "core/localStorage.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGuideTipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/BossBattleDamageArgs.h"
#include "ui/rewards/BattleFourResultBar.h"
#include "ui/rewards/DropItem.h"
#include "ui/rewards/DropItemFlyPanel.h"
#include "ui/widgets/SelfCheckBox.h"
#include "ui/widgets/ScreenKit.h"

namespace {

constexpr float kAutoClose = 2.5f;
constexpr float kShowcaseLock = 4.0f;
constexpr const char* kRowTemplate = "UI/BattlePanel/ResultPanel/BattleFourResultBar";
constexpr const char* kMarkEffect = "Effects/zhuangbeiqianghua/zhuangbeitexiao";

// Reads as 0 while there is no pool or the hook is unfilled, so the level tests below then take
// their lowest branch.
int GuajiLevel() {
    const DataPool* p = DataPool::instance;
    return p && p->hooks.guajiLevel ? p->hooks.guajiLevel() : 0;
}

int ZhuanShen() {
    const DataPool* p = DataPool::instance;
    return p && p->hooks.zhuanshen ? p->hooks.zhuanshen() : 0;
}

UIDataModel* UiData() {
    DataPool* p = DataPool::instance;
    return p ? p->uiData.get() : nullptr;
}

void Event(int id, EventParam p) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, std::move(p));
}

// The types whose icons get the "look here" effect at the campaign's first levels.
std::vector<int32_t> MarkedTypes(int level) {
    // Level 17 sits in the gap between the two ranges below. Level 5 gives 6 and 8, level 20 gives
    // 6, and level 42 gives an empty list, which means no marks.
    if (level == 17) return {10};
    const bool marked = (level >= 2 && level <= 16) || (level >= 18 && level <= 41) || level == 47 || level == 57;
    if (!marked) return {};
    if (level == 2 || level == 5) return {6, 8};
    return {6};
}

} // namespace

void BattleResultPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtExp", txtExp);
    v.Field("groupWin", groupWin);
    v.Field("groupFail", groupFail);
    v.Field("btnEquip", btnEquip);
    v.Field("btnHero", btnHero);
    v.Field("btnMe", btnMe);
    v.Field("btnGongLve", btnGongLve);
    v.Field("btnQQ", btnQQ);
    v.Field("btnQQ2", btnQQ2);
    v.Field("btnInfo", btnInfo);
    v.Field("txtCountDown", txtCountDown);
    v.Field("groupCheck", groupCheck);
    v.Field("bg", bg);
    v.Field("twbg", twbg);
    v.Field("rewardGroup", rewardGroup);
    v.Field("groupBtm", groupBtm);
    v.Field("scroller", scroller);
    v.Field("xinshouEftGroup", xinshouEftGroup);
    v.Field("groupXinShouReward", groupXinShouReward);
    v.Field("xinShouRewardIcon", xinShouRewardIcon);
    v.Field("xinShouRewardDrop", xinShouRewardDrop);
    v.Field("txtDropTitle", txtDropTitle);
    v.Field("imgHead", imgHead);
    v.Field("imgZhanDouShengLi", imgZhanDouShengLi);
    v.Field("eft", eft);
    v.Field("expTs", expTs);
}

float BattleResultPanel::Now() const { return float(gameObject()->runtime()->clock().time); }

// The lock on the showcase is timed from here, not from the moment the showcase appears. The group
// must be hidden before the first ShowView, because ShowView takes an active group as a showcase
// already running.
void BattleResultPanel::SuperAwake() {
    boxXinShou = false;
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &BattleResultPanel::AllowDismiss), kShowcaseLock, {}, gameObject());
    ScreenKit::Show(groupXinShouReward.Get(), false);
}

void BattleResultPanel::AllowDismiss(const EventParam&) { boxXinShou = true; }

// Both members are set before ShowView runs, since it reads `battleType` to decide on closing by
// itself. SendGuideTipPkt, ShowEft and Remove rely on them later.
void BattleResultPanel::Create(bool win, int type) {
    Dispatch("Create", [&] {
        ifWin = win;
        battleType = type;
        ScreenKit::Show(groupWin.Get(), win);
        ScreenKit::Show(groupFail.Get(), !win);
        // Either condition is enough: level 31 shows the box, level 30 does so only with a
        // ZhuanShen of 1 or more. Types other than 1 and 3 don't offer it.
        const bool checkable = (type == 1 || type == 3) && (GuajiLevel() > 30 || ZhuanShen() >= 1);
        ScreenKit::Show(groupCheck ? groupCheck->gameObject() : nullptr, checkable);
        if (win) ScreenKit::Sound("33_VictoryAndSettlement");
        ShowView();
    });
}

// Keeps a copy of the heroes for the damage panel that btnInfo opens; an empty list hides the
// button, so that panel isn't opened without data.
void BattleResultPanel::ShowInfo(const std::vector<BattleHero>& heroes) {
    role = heroes;
    ScreenKit::Show(btnInfo.Get(), !role.empty());
}

void BattleResultPanel::ShowView() {
    Dispatch("ShowView", [&] {
        // The old rows are dropped from the list and destroyed before new ones are built, so a
        // repeated call doesn't stack rows or leave the later walks over `bars` with stale
        // entries.
        bars.clear();
        if (plat::Widget* group = rewardGroup.Get())
            for (const auto& child : group->gameObject()->children()) child->runtime()->Destroy(child.get());
        if (plat::UILabel* l = txtCountDown.Get()) l->SetText("");
        const DataPool* pool = DataPool::instance;
        const UIDataModel* ui = UiData();
        // A running continuous challenge starts the countdown from now for any battle type; the
        // `wujinTiaoZhan10` counter does so only for type 3, the same type whose runs Remove
        // counts down.
        if ((pool && pool->lianXuTiaoZhanTime > 0) || (ui && ui->wujinTiaoZhan10 > 0 && battleType == 3)) {
            autoClose = true;
            tm = Now();
        }
        const BattleDropList drops = BattleDropList::Parse(pool ? pool->tipData.param2 : std::string(), false);
        exp = drops.exp;
        // The check for an active group keeps a second ShowView from scheduling the showcase
        // effects again while the first is still on screen.
        if (drops.showcaseIndex >= 0 && !(groupXinShouReward && groupXinShouReward->activeSelf()) && !skip)
            ShowShowcase(drops.showcase, drops.showcaseIndex);
        // Rounds up to whole rows of four: 5 drops give (5 + 3) / 4 = 2 rows, 4 give 1, and none
        // give 0.
        const size_t n = (drops.entries.size() + 3) / 4;
        plat::GameObject* parent = rewardGroup ? rewardGroup->gameObject() : gameObject();
        for (size_t k = 0; k < n; ++k) {
            // The row is handed over with four strings whatever the number of drops; with 5 drops
            // the second row holds one entry and three empty strings.
            std::vector<std::string> row(4);
            for (size_t i = 0; i < 4 && k * 4 + i < drops.entries.size(); ++i) row[i] = drops.entries[k * 4 + i].ToString();
            plat::GameObject* go = PanelLoader::Instantiate(kRowTemplate, parent);
            BattleFourResultBar* bar = go ? go->GetComponent<BattleFourResultBar>() : nullptr;
            // A row that can't be built is logged and skipped, so `bars` holds no null from here
            // and the remaining drops still appear.
            if (!bar) {
                plat::Log::Error(std::string("BattleResultPanel: no reward row from ") + kRowTemplate);
                continue;
            }
            // Rows run downwards from the group's origin: 0, -120, -240.
            go->SetLocalPosition({300, -120.f * float(k), 0});
            bar->Create(row, false);
            bars.emplace_back(bar);
        }
        // Has to follow the loop, because it looks for icons in the rows just added to `bars`.
        MarkItems();
        // The frame grows with the row count and the bottom group moves down with it: 535 for no
        // row or one, 645 for two, 705 for three or more. Further rows don't enlarge the frame,
        // only the height of the reward group, which is 110 for each row.
        int frame = 535;
        plat::Vec3 btm{0, 0, 0}, scroll{0, -225, 0};
        if (n >= 3) frame = 705, btm = {0, -172, 0}, scroll = {0, -224, 0};
        else if (n == 2) frame = 645, btm = {0, -100, 0}, scroll = {0, -224, 0};
        if (plat::UITexture* w = imgZhanDouShengLi.Get()) w->SetHeight(frame);
        if (plat::GameObject* g = groupBtm.Get()) g->SetLocalPosition(btm);
        if (plat::GameObject* s = scroller.Get()) s->SetLocalPosition(scroll);
        if (plat::Widget* w = rewardGroup.Get()) w->SetHeight(int(n) * 110);
        ScreenKit::Show(bg.Get(), true);
        if (plat::Tween* t = twbg.Get()) t->PlayForward();
        if (plat::UILabel* l = txtExp.Get()) l->SetText(std::to_string(exp));
        if (!drops.entries.empty()) {
            ScreenKit::Show(imgHead ? imgHead->gameObject() : nullptr, false);
            if (plat::UILabel* l = txtDropTitle.Get()) l->SetText("获得奖励");
        } else {
            // With no drops the title and the portrait of the player's own hero fill the space. If
            // the hero's row or icon is missing, the portrait keeps the texture it had.
            if (plat::UILabel* l = txtDropTitle.Get()) l->SetText("玩家");
            if (plat::UITexture* head = imgHead.Get()) {
                head->gameObject()->SetActive(true);
                const StaticDataPool* t = StaticDataPool::instance;
                const StaticHeroVo* row = t && t->staticHeroPool && pool ? t->staticHeroPool->GetStaticDataVo(pool->roleVo.templateId) : nullptr;
                if (row)
                    if (AssetPtr icon = ResourceManager::GetHeroIcon(row->icon)) head->SetTexture(icon->name);
            }
        }
    });
}

// Expects an index of 0 or more, which ShowView has checked. `eft` stays hidden until the tap that
// closes the showcase turns it back on in BtnClick.
void BattleResultPanel::ShowShowcase(const std::string& entry, int index) {
    ScreenKit::Show(eft.Get(), false);
    // The timers fire later, so each asks this reference again and does nothing if the panel is
    // gone by then.
    plat::Ref<BattleResultPanel> self(this);
    if (TimeLine* tl = TimeLine::GetInstance()) {
        tl->AddTimeEvent(TimeLineCall::Keyed(this, 1, [self](const EventParam&) {
                             if (BattleResultPanel* p = self.Get())
                                 PanelLoader::Instantiate("Effects/TaoZhuanJiHuo/TaoZhuanJiHuo", p->xinshouEftGroup.Get());
                         }),
                         0.2f, {}, gameObject());
        tl->AddTimeEvent(TimeLineCall::Keyed(this, 2, [self](const EventParam&) {
                             BattleResultPanel* p = self.Get();
                             if (!p) return;
                             if (plat::GameObject* e = PanelLoader::Instantiate("Effects/TaoZhuanJiHuo/Ji_Huo_UI", p->xinshouEftGroup.Get()))
                                 e->SetLocalPosition({-4.7f, 3.1f, 0});
                         }),
                         1.0f, {}, gameObject());
    }
    ScreenKit::Show(groupXinShouReward.Get(), true);
    if (DropItem* d = xinShouRewardDrop.Get()) d->Create(entry, false);
    if (plat::UISprite* icon = xinShouRewardIcon.Get()) {
        // Sprite names count from 1 while the index counts from 0, so index 0 picks sprite "1".
        icon->SetSpriteName(std::to_string(index + 1));
        icon->MakePixelPerfect();
    }
}

// Goes by the level at the time of the call. Inactive icons are passed over, and each effect is
// parented to its icon so that it moves and disappears with it.
void BattleResultPanel::MarkItems() {
    const std::vector<int32_t> types = MarkedTypes(GuajiLevel());
    if (types.empty()) return;
    for (auto& ref : bars)
        if (BattleFourResultBar* bar = ref.Get())
            for (auto& item : bar->items) {
                DropItem* d = item.Get();
                if (!d || !d->gameObject()->activeSelf()) continue;
                if (std::find(types.begin(), types.end(), d->itemType) == types.end()) continue;
                if (plat::GameObject* e = PanelLoader::Instantiate(kMarkEffect, d->gameObject())) e->SetLocalPosition({50, -50, 0});
            }
}

// One handler serves the buttons and the showcase, telling them apart by object name; those absent
// from the prefab are skipped. SendGuideTipPkt reads `ifWin`, which defaults to true, so a defeat
// counts here only if Create has already run.
void BattleResultPanel::Start() {
    for (plat::GameObject* b : {groupXinShouReward.Get(), btnEquip.Get(), btnHero.Get(), btnMe.Get(), btnGongLve.Get(),
                                btnQQ.Get(), btnQQ2.Get(), btnInfo.Get()})
        if (b) BindClick(b, "BtnClick", &BattleResultPanel::BtnClick);
    if (SelfCheckBox* box = groupCheck.Get()) {
        box->callback = CallBackFunctionWithInt(this, &BattleResultPanel::Select);
        box->disableCallback = CallFunction(this, &BattleResultPanel::SelectDisable);
    }
    const GameMain* main = GameMain::instance;
    const bool qq = main && main->ifQQinstalled && (main->platId == PlatDefine::Plat_NONE || main->platId == PlatDefine::Plat_IOS_Offical);
    ScreenKit::Show(btnQQ.Get(), qq);
    ScreenKit::Show(btnQQ2.Get(), qq);
    SendGuideTipPkt();
}

// Settles the pending button tips against the current level. With a `repeatLevel` of 20, level 21
// removes the tip from the pending list and reports it to the server. At level 20 a defeat takes
// it out of `openBtns` but leaves it pending, and a victory changes nothing. Event 1081 is raised
// in any case, even without a model.
void BattleResultPanel::SendGuideTipPkt() {
    Dispatch("SendGuideTipPkt", [&] {
        DataPool* pool = DataPool::instance;
        OpenSystemModel* model = pool ? pool->openSystemModel.get() : nullptr;
        const StaticDataPool* t = StaticDataPool::instance;
        if (model) {
            const int level = GuajiLevel();
            // Ids are gathered first and erased in a second loop, because erasing from
            // `openBtnsTemp` during the walk over it would invalidate the iteration.
            std::vector<int32_t> collected;
            for (int32_t id : model->openBtnsTemp) {
                const StaticGuideTipVo* row = t && t->staticGuideTipPool ? t->staticGuideTipPool->GetStaticDataVo(id) : nullptr;
                if (!row) {
                    plat::Log::Error("BattleResultPanel: no button tip " + std::to_string(id));
                    continue;
                }
                if (row->repeatLevel < level) {
                    collected.push_back(id);
                } else if (!ifWin) {
                    auto& seen = model->openBtns;
                    seen.erase(std::remove(seen.begin(), seen.end(), id), seen.end());
                }
            }
            for (int32_t id : collected) {
                auto& temp = model->openBtnsTemp;
                // Erases one occurrence for each collected id; an id listed twice was also
                // collected twice, so both go and two packets are sent.
                if (auto it = std::find(temp.begin(), temp.end(), id); it != temp.end()) temp.erase(it);
                BtnTipsPacket pkt;
                pkt.id = id;
                if (GameMain::instance) GameMain::instance->Send(pkt);
            }
        }
        Event(1081, 1);
    });
}

// A ticked box stores the server time as text and an unticked one the word "show", so whoever
// reads the key must accept both forms. The key is built from the outcome and the battle type.
void BattleResultPanel::Select(int) {
    SelfCheckBox* box = groupCheck.Get();
    if (!box) return;
    const std::string key = BattleResultKey::Key(ifWin, battleType);
    const int64_t now = DataPool::ServerNow();
    localStorage::setItem(key, box->Selected() ? std::to_string(now) : std::string("show"));
}

void BattleResultPanel::SelectDisable() {
    if (UIManager::instance) UIManager::instance->CreateTipsPanel("通关1-30解锁今日不再提示");
}

// Dispatches on the object's name, so renaming a button in the prefab silently disconnects it from
// its branch.
void BattleResultPanel::BtnClick(plat::GameObject* go) {
    if (!go) return;
    const std::string& name = go->name();
    UIManager* ui = UIManager::instance;
    if (name == "btnInfo") {
        ScreenKit::Open(BossBattleDamageArgs{role});
    } else if (name == "btnHero") {
        Event(GameEventTypeDefine::ChangeMainMenu, 3);
        Event(GameEventTypeDefine::ChangeHeroView, plat::ObjRef(gameObject()));
    } else if (name == "btnMe") {
        Event(GameEventTypeDefine::ChangeMainMenu, 3);
    } else if (name == "btnEquip") {
        Event(GameEventTypeDefine::ChangeMainMenu, 5);
    } else if (name == "groupXinShouReward") {
        // Taps are ignored until AllowDismiss has fired, 4 seconds after SuperAwake, so a hasty
        // tap can't skip the showcase.
        if (!boxXinShou) return;
        ScreenKit::Show(eft.Get(), true);
        ScreenKit::Show(groupXinShouReward.Get(), false);
    } else if (name == "btnQQ") {
        MobileMessageTool::AddQQGroupKey(this);
    } else if (name == "btnGongLve") {
        if (ui) {
            ScreenKit::Open(PANEL_ID::GongLvePanel);
            ui->Destroy(PANEL_ID::BattleResultPanel);
        }
    }
}

void BattleResultPanel::Update() {
    if (!autoClose) return;
    const float left = tm + kAutoClose - Now();
    if (Now() - tm < kAutoClose) {
        if (plat::UILabel* l = txtCountDown.Get()) l->SetText(std::to_string(int(left)));
        return;
    }
    if (plat::UILabel* l = txtCountDown.Get()) l->SetText("0");
    // Cleared before the destroy request, so a further frame of this panel doesn't ask for it
    // again.
    autoClose = false;
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::BattleResultPanel);
}

// The level description event goes out for type 1 after a defeat too, while the flying rewards and
// the voice need a victory. Levels other than 22, 26 and 36 have no voice.
void BattleResultPanel::RemovePanel() {
    if (battleType == 1) Event(GameEventTypeDefine::ShowGuanQiaMiaoShu, plat::ObjRef(gameObject()));
    ShowEft();
    if (!ifWin) return;
    const int level = GuajiLevel();
    const char* voice = level == 22 ? "zhuangbeizaizheli" : level == 26 ? "nidehuobanzhuangbei" : level == 36 ? "nidehuobanhaikeyi" : nullptr;
    // A guide voice: it stops the one still speaking, so two hints never talk over each other.
    if (voice) GuideTipPanel::PlayGuideAudio(GuideTipPanel::kVoicePath, voice);
}

// Needs the rows and `exp` left by ShowView. Each visible icon flies by itself, while the
// experience has no icon and gets a separate fly panel.
void BattleResultPanel::ShowEft() {
    if (!ifWin) return;
    for (auto& ref : bars)
        if (BattleFourResultBar* bar = ref.Get())
            for (auto& item : bar->items)
                if (DropItem* d = item.Get(); d && d->gameObject()->activeSelf()) d->ShowFlyEft({0, 0, 0});
    if (exp > 0 && UIManager::instance) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::DropItemFlyPanel);
        if (auto* fly = go ? go->GetComponent<DropItemFlyPanel>() : nullptr) {
            // The flight starts at the experience anchor, or at the panel itself if the prefab has
            // none. An `exp` of 500 is passed as "14|0|500".
            const plat::Vec3 from = expTs ? expTs->WorldPosition() : gameObject()->WorldPosition();
            fly->Create("14|0|" + std::to_string(exp), from, {0, 0, 0});
        }
    }
    ScreenKit::Sound("4_ReceiveReward");
}

// Outside a `inFuBenBattle` battle only the reward panel is closed and PnClose raised. Within one,
// types other than 3 close the battle panel at once, and type 3 does so after its last run.
void BattleResultPanel::Remove() {
    DataPool* pool = DataPool::instance;
    UIManager* ui = UIManager::instance;
    if (pool && pool->inFuBenBattle) {
        if (battleType != 3) {
            if (ui) ui->Destroy(PANEL_ID::BattlePanel2);
        } else {
            UIDataModel* data = UiData();
            const int runs = data ? data->wujinTiaoZhan10 : 0;
            const int attackTime = BattlePanel::resultHooks.wuJinAttackTime ? BattlePanel::resultHooks.wuJinAttackTime() : 0;
            // The counter is read before it is lowered. With 2 runs and an attack time of 100,
            // WuJinLianXu carries true, the counter drops to 1 and the battle panel stays. The
            // next time 1 is below 2, so the event carries false and the panel closes. An attack
            // time of 300 ends the series whatever the counter says.
            const bool last = runs < 2 || attackTime > 299;
            Event(GameEventTypeDefine::WuJinLianXu, !last);
            if (data) --data->wujinTiaoZhan10;
            if (last && ui) ui->Destroy(PANEL_ID::BattlePanel2);
        }
    }
    if (ui) ui->Destroy(PANEL_ID::GetRewardPanel);
    Event(GameEventTypeDefine::PnClose, plat::ObjRef(gameObject()));
}
