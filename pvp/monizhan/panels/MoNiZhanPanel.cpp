/*
 * Runs the main screen of the simulated battle: the player backs a camp, may buy insurance, starts
 * the match and watches it inside this panel. Taps pass through BtnClick and become requests; the
 * server's answers return as bus events, where OnModel repaints, OnBattle puts in the battle view
 * and OnRound marks the rounds. Closing the result panel leads to EndBattle, which restores the
 * screen. Two flags steer this: ifShuaXin asks ShowView for a full repaint, and isStartBattle
 * refuses support, purchases and the log from the start request until EndBattle.
 */
#include "pvp/monizhan/panels/MoNiZhanPanel.h"

#include <memory>
#include <string>

#include "battle/record/BattleModel.h"
#include "battle/record/BattleTypeDefine.h"
#include "battle/replay/BattlePanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/Tools.h"
#include "core/UIDataModel.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"
#include "pvp/arena/ArenaUi.h"
#include "pvp/monizhan/model/MoNiZhanModel.h"
#include "pvp/monizhan/model/MoNiZhanPacket.h"
#include "pvp/monizhan/panels/BaoXianRemindPanel.h"
#include "pvp/monizhan/panels/MoNiZhanResultPanel.h"
#include "social/chat/ChatPanel.h"
#include "social/chat/CreateChatStrip.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEnemyPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/args/HeroDetailsArgs.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectBtn.h"
#include "ui/widgets/SelectGroup.h"
#include "ui/widgets/TweenController.h"

// Index into kStakes of the stake last selected; static, so the choice is kept when the panel is
// opened again.
int MoNiZhanPanel::lastChoose = 0;
// Set by whatever changes the support or the insurance and cleared by ShowView. Static, so the
// insurance offer can set it without holding this panel.
bool MoNiZhanPanel::ifShuaXin = true;

namespace {

// Render depths of the full-size views by slot, so the back row draws behind the front.
constexpr int kRenderQ[6] = {11, 13, 15, 12, 14, 16};
// The selector works with these amounts, not with indexes; OnSelect turns an amount back into its
// index and must follow any change here.
constexpr int kStakes[3] = {50, 100, 150};

const MoNiZhanModel* Model() {
    const DataPool* pool = DataPool::instance;
    return pool ? pool->moNiZhanModel.get() : nullptr;
}

int32_t Diamonds() { return DataPool::instance ? DataPool::instance->roleVo.rmb : 0; }

// Null when the table is not loaded as well as for an unknown id, so callers check the row.
const StaticEnemyVo* Enemy(int32_t id) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticEnemyPool ? t->staticEnemyPool->GetStaticDataVo(id) : nullptr;
}

// The awakened skin of a hero, 0 when the hero has none.
int32_t JueXingSkin(int32_t heroId) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticJueXingVo* jx = t && t->staticJueXingPool ? t->staticJueXingPool->GetStaticDataVo(heroId) : nullptr;
    return jx ? jx->skinId : 0;
}

void Grey(const plat::Ref<plat::GameObject>& go, bool grey) { AITool::SetImgGrey(go.Get(), grey); }

// Camp and num stay 0 for the requests that use neither, such as insurance and the start.
void Send(int operate, int camp = 0, int num = 0) {
    MoNiZhanPacket pkt;
    pkt.operate = operate;
    pkt.camp = camp;
    pkt.num = num;
    ScreenKit::Send(pkt);
}

// Gets the T component of the game object an event carries; null when the payload is something
// else, the object is gone or it has no such component.
template <class T>
T* As(const EventParam& p) {
    if (const auto* r = std::any_cast<plat::ObjRef>(&p))
        if (auto* go = dynamic_cast<plat::GameObject*>(r->Get())) return go->GetComponent<T>();
    return nullptr;
}

} // namespace

void MoNiZhanPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("heroList1", heroList1);
    v.Field("heroList2", heroList2);
    v.Field("group1", group1);
    v.Field("group2", group2);
    v.Field("Heros", Heros);
    v.Field("herosGroup", herosGroup);
    v.Field("objOutOfTime", objOutOfTime);
    v.Field("map", map);
    v.Field("tc", tc);
    v.Field("btnZhiChi1", btnZhiChi1);
    v.Field("btnZhiChi2", btnZhiChi2);
    v.Field("btnYiZhiChi1", btnYiZhiChi1);
    v.Field("btnYiZhiChi2", btnYiZhiChi2);
    v.Field("selectGroup", selectGroup);
    v.Field("btnStart", btnStart);
    v.Field("btnBuyBaoXian", btnBuyBaoXian);
    v.Field("btnLog", btnLog);
    v.Field("btnInfo", btnInfo);
    v.Field("btnSkip", btnSkip);
    v.Field("txtTime", txtTime);
    v.Field("txtBaoXianTime", txtBaoXianTime);
    v.Field("pt", pt);
    v.Field("ChatPanel", ChatPanel);
    v.Field("btnChat", btnChat);
    v.Field("btnCloseChat", btnCloseChat);
    v.Field("tw1", tw1);
    v.Field("tw2", tw2);
    v.Field("battleContainer", battleContainer);
    v.Field("groupRound", groupRound);
}

void MoNiZhanPanel::Start() {
    BasePanel::Start();
    // Forces the first ShowView to paint everything, even if an earlier panel left the flag
    // cleared.
    ifShuaXin = true;
    for (const auto* b : {&btnInfo, &btnZhiChi1, &btnZhiChi2, &btnYiZhiChi1, &btnYiZhiChi2, &btnLog, &btnChat, &btnCloseChat,
                          &btnStart, &btnBuyBaoXian, &btnSkip})
        if (plat::GameObject* go = b->Get()) BindClick(go, "BtnClick", &MoNiZhanPanel::BtnClick);
    for (auto* list : {&heroList1, &heroList2})
        for (const auto& ref : *list)
            if (HeroIcon* icon = ref.Get()) {
                // The panel handles the tap itself: IconClick opens the details of the enemy row
                // behind the icon.
                icon->showInfo = false;
                BindClick(icon->gameObject(), "IconClick", &MoNiZhanPanel::IconClick);
            }
    if (SelectGroup* g = selectGroup.Get()) {
        g->callBack = CallBackFunctionWithInt::Keyed(this, 0, [self = plat::Ref<MoNiZhanPanel>(this)](int value) {
            if (MoNiZhanPanel* p = self.Get()) p->OnSelect(value);
        });
        // Restores the last stake by amount: index 2 selects 150. An index out of range falls back
        // to 50.
        g->SetIndex(kStakes[lastChoose >= 0 && lastChoose < 3 ? lastChoose : 0]);
    }
    using G = GameEventTypeDefine;
    // These stay registered until OnDestroyed removes them.
    listeners_.Add(G::ShowBattleRound, RefCallback(this, &MoNiZhanPanel::OnRound));
    listeners_.Add(Opcodes::RESPONSE_BATTLE_RESULT, RefCallback(this, &MoNiZhanPanel::OnBattle));
    listeners_.Add(MoNiZhanModel::kPd, RefCallback(this, &MoNiZhanPanel::OnModel));
    listeners_.Add(G::PnClose, RefCallback(this, &MoNiZhanPanel::OnPanelClose));
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, RefCallback(this, &MoNiZhanPanel::OnResult));
    // The skip button stays hidden until OnRound hears of round 2.
    ScreenKit::Show(btnSkip, false);
    ShowChat();
    ShowView();
    ShowRedPoint();
    ShowHeros();
}

// The window holds the same chat strip as the main screen; its panels draw just above the
// window's backing, the topmost panel of this screen. The strip's list reaches up to the
// window's "listTop" mark, so the lines fill the window between its title and the input.
void MoNiZhanPanel::ShowChat() {
    plat::GameObject* window = ChatPanel.Get();
    plat::GameObject* holder = window ? window->Find("holder") : nullptr;
    const plat::UIPanel* own = gameObject()->GetComponent<plat::UIPanel>();
    const plat::UIPanel* backing = window ? window->GetComponent<plat::UIPanel>() : nullptr;
    if (!holder || !own || !backing) return;
    // The depth is passed relative to this panel: a backing at 12 over a panel at 10 gives 3, one
    // above the backing.
    plat::GameObject* strip = CreateChatStrip(holder, backing->depth() - own->depth() + 1);
    auto* chat = strip ? strip->GetComponent<::ChatPanel>() : nullptr;
    if (!chat) {
        plat::Log::Error("MoNiZhanPanel: no chat strip for the chat window");
        return;
    }
    const plat::GameObject* mark = window->Find("listTop");
    plat::GameObject* top = chat->topPoint.Get();
    if (!mark || !top) return;
    // Adds up the local heights from an object to the window, which puts marks under different
    // parents on one scale. Parent scaling is not counted.
    auto yIn = [window](const plat::GameObject* go) {
        float y = 0;
        for (; go && go != window; go = go->parent()) y += go->localPosition().y;
        return y;
    };
    plat::Vec3 at = top->localPosition();
    // The parent's own height is subtracted because the position is local: a mark at 300 and a
    // parent at -100 give 400, which lands on 300 in the window.
    at.y = yIn(mark) - yIn(top->parent());
    top->SetLocalPosition(at);
}

void MoNiZhanPanel::OnDestroyed() {
    // Removed first, so an event raised during the teardown does not reach this panel through
    // them.
    listeners_.RemoveAll();
    ArenaUi::Raise(GameEventTypeDefine::CloseMainBtns, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}

void MoNiZhanPanel::OnSelect(int value) {
    // Any amount other than 100 or 150 counts as the first stake.
    lastChoose = value == 150 ? 2 : value == 100 ? 1 : 0;
}

// Safe to call on every model message: the support buttons and the insurance count are repainted
// only when ifShuaXin is set, while the battles left are written each time.
void MoNiZhanPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [&] {
        const MoNiZhanModel* m = Model();
        if (!m) return;
        if (ifShuaXin) {
            ScreenKit::Show(btnYiZhiChi1, false);
            ScreenKit::Show(btnYiZhiChi2, false);
            const bool supported = m->yazhuCamp != 0;
            if (SelectGroup* g = selectGroup.Get())
                for (const auto& ref : g->selects)
                    if (SelectBtn* b = ref.Get()) b->SetEnable(!supported);
            Grey(btnZhiChi1, supported);
            Grey(btnZhiChi2, supported);
            // The grey look follows the model, but BtnClick and Support test yazhuCamp again
            // before they send anything.
            Grey(btnStart, !supported);
            // Each camp has a button to support it and one that shows it is supported, and just
            // one of the pair is visible. With yazhuCamp 1, the left shows as supported and the
            // right keeps its greyed support button.
            ScreenKit::Show(btnZhiChi1, m->yazhuCamp != 1);
            ScreenKit::Show(btnYiZhiChi1, m->yazhuCamp == 1);
            ScreenKit::Show(btnZhiChi2, m->yazhuCamp != 2);
            ScreenKit::Show(btnYiZhiChi2, m->yazhuCamp == 2);
            ScreenKit::Text(txtBaoXianTime, std::to_string(m->baoXianNum) + "/3");
            ShowRedPoint();
        }
        // Cleared after the paint, so the next plain message updates only the battle count.
        ifShuaXin = false;
        // Shows the battles left, not those fought: battleTime 1 reads 2/3.
        ScreenKit::Text(txtTime, std::to_string(MoNiZhanModel::kMaxBattles - m->battleTime) + "/3");
    });
}

void MoNiZhanPanel::ShowRedPoint() {
    const MoNiZhanModel* m = Model();
    ScreenKit::Show(pt, m && m->AnyClaimable());
}

// Redraws the background, both camps and the entrance. It runs at Start and from EndBattle but not
// from OnModel, so a message that comes during a match does not change the heroes on screen.
void MoNiZhanPanel::ShowHeros() {
    Dispatch("ShowHeros", [&] {
        if (plat::UITexture* t = map.Get())
            t->SetTexture("gamelevelMap/wujinMAP/wujinFB" + std::to_string(plat::Random::Shared().Range(0, 11)));
        // Cleared before the early returns, so old views neither pile up under new ones nor stay
        // when no battle is left.
        for (auto* slots : {&group1, &group2})
            for (const auto& s : *slots)
                if (plat::GameObject* go = s.Get()) Tools::ClearTransFormChild(go);
        const MoNiZhanModel* m = Model();
        if (!m) return;
        if (m->battleTime >= MoNiZhanModel::kMaxBattles) {
            ScreenKit::Show(objOutOfTime, true);
            ScreenKit::Show(Heros, false);
            return;
        }
        ScreenKit::Show(objOutOfTime, false);
        ScreenKit::Show(Heros, true);
        if (TweenController* t = tc.Get()) {
            t->ResetToBeginning();
            t->PlayForward();
            // With a support already placed the entrance jumps to its end; the enter effect below
            // is left out for the same reason.
            if (m->yazhuCamp != 0) t->Finish();
        }
        if (m->yazhuCamp == 0 && Heros && Heros->parent())
            Tools::CreateSceneObject(kEnterEffect, Heros->parent(), {0, -1364, 0}, {1, 1, 1});
        ShowCamp(m->camp1s, heroList1, group1, false);
        ShowCamp(m->camp2s, heroList2, group2, true);
        // IconClick needs the ids that were drawn, and the model may be replaced before the next
        // redraw.
        lastHero1 = m->camp1s;
        lastHero2 = m->camp2s;
    });
}

// Fills a camp in two passes: first the small icons, then the full-size views. Ids are rows of the
// enemy table, and the hero template comes from the row.
void MoNiZhanPanel::ShowCamp(const std::vector<int32_t>& ids, std::vector<plat::Ref<HeroIcon>>& icons,
                             std::vector<plat::Ref<plat::GameObject>>& slots, bool mirrored) {
    const StaticDataPool* t = StaticDataPool::instance;
    for (size_t i = 0; i < icons.size(); ++i) {
        HeroIcon* icon = icons[i].Get();
        if (!icon) continue;
        // Icons beyond the camp's size are given no hero, and IconClick rejects their index as
        // well.
        if (i >= ids.size()) {
            icon->CreateRankIcon(nullptr);
            continue;
        }
        const StaticEnemyVo* row = Enemy(ids[i]);
        if (!row) continue;
        auto vo = std::make_shared<SimpleHeroVo>();
        vo->templateId = row->heroId;
        icon->CreateRankIcon(vo);
        // Runs after CreateRankIcon so that the awakened skin's picture replaces the normal one;
        // without a skin row the normal one stays.
        if (row->ifJueXing == 1) {
            const int32_t skin = JueXingSkin(row->heroId);
            const StaticPiFuVo* pifu = t && t->staticPiFuPool ? t->staticPiFuPool->GetStaticDataVo(skin, row->heroId) : nullptr;
            if (pifu) ScreenKit::HeroIcon(icon->icon, pifu->icon);
        }
    }
    if (ids.size() > std::size(kRenderQ))
        plat::Log::Error("MoNiZhanPanel: a camp of " + std::to_string(ids.size()) + " heroes; only the first six are shown");
    // Stops at the shortest of the ids, the six render depths and the slots, so none of the three
    // is read past its end.
    for (size_t k = 0; k < ids.size() && k < std::size(kRenderQ) && k < slots.size(); ++k) {
        const StaticEnemyVo* row = Enemy(ids[k]);
        plat::GameObject* slot = slots[k].Get();
        if (!row || !slot) continue;
        plat::GameObject* go = Tools::CreateSceneObject(kHeroView, slot, {0, 0, 0}, {1, 1, 1});
        auto* view = go ? go->GetComponent<SpineHeroView>() : nullptr;
        if (!view) continue;
        // A hero that is not awakened passes skin 0, the same value JueXingSkin gives when there
        // is no entry.
        view->Create(row->heroId, -1, row->ifJueXing == 1 ? JueXingSkin(row->heroId) : 0);
        // The depth goes by slot: slots 0 to 2 get 11, 13 and 15, and slots 3 to 5 get 12, 14 and
        // 16, so the two groups interleave.
        view->ChangeRanderQ(kRenderQ[k]);
        if (mirrored) view->ChangeScale();
    }
}

void MoNiZhanPanel::IconClick(plat::GameObject* go) {
    HeroIcon* icon = go ? go->GetComponent<HeroIcon>() : nullptr;
    if (!icon || !icon->simpleVo) return;
    auto find = [icon](const std::vector<plat::Ref<HeroIcon>>& list) {
        for (size_t k = 0; k < list.size(); ++k)
            if (list[k].Get() == icon) return int(k);
        return -1;
    };
    int k = find(heroList1);
    const std::vector<int32_t>* ids = &lastHero1;
    // Not in the first camp, so the second is searched, and the id list must change along with it.
    if (k < 0) {
        k = find(heroList2);
        ids = &lastHero2;
    }
    // The test for -1 has to come before the cast to size_t, which would turn it into a huge
    // index.
    if (k < 0 || size_t(k) >= ids->size()) return;
    const StaticEnemyVo* row = Enemy((*ids)[size_t(k)]);
    if (!row) return;
    ScreenKit::Open(HeroDetailsArgs{row, true});
}

// Tells buttons apart by object, not by name. The model check at the top also covers Support and
// BuyBaoXian, which use the model without testing it.
void MoNiZhanPanel::BtnClick(plat::GameObject* btn) {
    const MoNiZhanModel* m = Model();
    if (!btn || !m) return;
    if (btn == btnZhiChi1.Get() || btn == btnZhiChi2.Get()) return Support(btn == btnZhiChi1.Get() ? 1 : 2);
    if (btn == btnYiZhiChi1.Get() || btn == btnYiZhiChi2.Get()) return ScreenKit::Tip("当前场次已支持");
    if (btn == btnLog.Get()) {
        if (isStartBattle) return ScreenKit::Tip("正在战斗中");
        ScreenKit::Open(PANEL_ID::MoNiZhanZhiChiPanel);
        return;
    }
    if (btn == btnChat.Get()) {
        ScreenKit::Show(ChatPanel, true);
        if (!open) {
            if (tw1) tw1->PlayForward();
            if (tw2) tw2->PlayForward();
            open = true;
        }
        // Set on each opening, because the close branch leaves a call that hides the window when
        // the same tween ends. It captures only the window reference, not the panel.
        if (tw1) tw1->SetOnFinished([chat = ChatPanel] { ScreenKit::Show(chat, true); }, plat::ObjRef(gameObject()));
        return;
    }
    if (btn == btnCloseChat.Get()) {
        if (open) {
            if (tw1) tw1->PlayReverse();
            if (tw2) tw2->PlayReverse();
            open = false;
        }
        // Hiding waits for the tween, so the window stays visible while it moves out.
        if (tw1) tw1->SetOnFinished([chat = ChatPanel] { ScreenKit::Show(chat, false); }, plat::ObjRef(gameObject()));
        return;
    }
    if (btn == btnStart.Get()) {
        if (isStartBattle) return ScreenKit::Tip("正在战斗中");
        if (m->yazhuCamp == 0) return ScreenKit::Tip("请先选择支持的阵营");
        const UIDataModel* ui = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
        // The offer appears only with no insurance uses left and the reminder still on; otherwise
        // the match starts directly.
        if (m->baoXianNum == 0 && ui && ui->isRemindBuyBaoXian) {
            plat::GameObject* go = ScreenKit::Open(PANEL_ID::BaoXianRemindPanel);
            if (auto* remind = go ? go->GetComponent<BaoXianRemindPanel>() : nullptr)
                remind->Create(CallFunction::Keyed(this, 3, [self = plat::Ref<MoNiZhanPanel>(this)] {
                    if (MoNiZhanPanel* p = self.Get()) p->StartBattle();
                }));
            return;
        }
        return StartBattle();
    }
    if (btn == btnBuyBaoXian.Get()) return BuyBaoXian();
    if (btn == btnInfo.Get()) {
        ScreenKit::Open(PANEL_ID::MoNiZhanInfoPanel);
        return;
    }
    // Does nothing without a battle view, as before a match or after EndBattle.
    if (btn == btnSkip.Get())
        if (BattlePanel* view = battlePanel.Get()) view->TiaoGuo();
}

// Tests from the running match to the price, and the first failure gives the only tip. The model
// must exist, which BtnClick has checked.
void MoNiZhanPanel::Support(int camp) {
    const MoNiZhanModel* m = Model();
    const int stake = selectGroup ? selectGroup->nowSelect : kStakes[0];
    if (isStartBattle) return ScreenKit::Tip("正在战斗中");
    if (m->yazhuCamp != 0) return ScreenKit::Tip("当前场次已支持");
    // At 3 battles fought there is no match left to support.
    if (m->battleTime >= MoNiZhanModel::kMaxBattles) return ScreenKit::Tip("战斗次数不足");
    if (Diamonds() < stake) return ScreenKit::Tip("钻石不足");
    if (!UIManager::instance) return;
    // The stake is read again on OK: the one selected when the player confirms.
    UIManager::instance->CreateConfirmPanel(
        "一场比赛只能支持一次，是否确定支持该阵营?", CallBackFunctionWithObject::Keyed(this, 1, [self = plat::Ref<MoNiZhanPanel>(this), camp](const EventParam&) {
            MoNiZhanPanel* p = self.Get();
            // The panel may be gone by the time the player confirms; then nothing is sent.
            if (!p) return;
            Send(MoNiZhanPacket::YAZHU, camp, p->selectGroup ? p->selectGroup->nowSelect : kStakes[0]);
            // Lets the server's next model message repaint the support buttons, which a plain
            // message would leave alone.
            ifShuaXin = true;
        }));
}

void MoNiZhanPanel::BuyBaoXian() {
    const MoNiZhanModel* m = Model();
    if (isStartBattle) return ScreenKit::Tip("正在战斗中");
    // One remaining use is enough to refuse, so uses from two purchases do not add up.
    if (m->baoXianNum >= 1) return ScreenKit::Tip("保险次数用尽前不能重复购买");
    if (Diamonds() < kBaoXianPrice) return ScreenKit::Tip("钻石不足");
    if (!UIManager::instance) return;
    // Touches no member of the panel, so unlike the support dialog it needs no reference to it.
    UIManager::instance->CreateConfirmPanel("是否消耗50钻石购买3次保险次数?", CallBackFunctionWithObject::Keyed(this, 2, [](const EventParam&) {
        ScreenKit::Sound("19_BuyTimeSuccess");
        Send(MoNiZhanPacket::BAOXIAN);
        ifShuaXin = true;
    }));
}

// The tests are the callers' job: this sends at once. The battle itself arrives later through
// OnBattle.
void MoNiZhanPanel::StartBattle() {
    Send(MoNiZhanPacket::STARTBATTLE);
    ScreenKit::Sound("18_Challenge");
    isStartBattle = true;
}

// Repaints first, then settles a start that waits for insurance. The wait ends with the first
// message whatever it says: baoXianNum 3 starts the match, 0 leaves it unstarted.
void MoNiZhanPanel::OnModel(const EventParam&) {
    ShowView();
    if (!waitBaoXian) return;
    waitBaoXian = false;
    const MoNiZhanModel* m = Model();
    if (m && m->baoXianNum > 0) StartBattle();
}

// A refusal of the insurance comes back as the generic result; the match then stays unstarted.
void MoNiZhanPanel::OnResult(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    // The request id is compared with the packet's own id, so a result for some other request does
    // not end the wait.
    if (waitBaoXian && pool && pool->tipData.requestId == MoNiZhanPacket().pktId) waitBaoXian = false;
}

void MoNiZhanPanel::OnBattle(const EventParam&) {
    DataPool* pool = DataPool::instance;
    if (!pool) return;
    // Looks at the record without taking it, so a battle of another type stays in the queue.
    std::shared_ptr<BattleModel> head = pool->GetBattleModel(false);
    if (!head || head->battleType != BattleTypeDefine::MONIZHAN) return;
    plat::GameObject* holder = battleContainer.Get();
    plat::GameObject* go = holder ? Tools::CreateSceneObject(kBattleView, holder, {0, 0, 0}, {1, 1, 1}) : nullptr;
    auto* view = go ? go->GetComponent<BattlePanel>() : nullptr;
    if (!view) {
        plat::Log::Error("MoNiZhanPanel: the battle view did not load; the record stays queued");
        return;
    }
    view->SetRanderQ(holder);
    // Taken from the queue only now that the view exists to play it.
    view->SetBattleModel(pool->GetBattleModel(true));
    battlePanel = view;
    ScreenKit::Show(herosGroup, false);
    // Without the close background and the info button, the player cannot leave by them while the
    // battle plays.
    ScreenKit::Show(btnCloseBg, false);
    ScreenKit::Show(btnInfo, false);
}

void MoNiZhanPanel::OnRound(const EventParam& arg) {
    const std::string* text = std::any_cast<std::string>(&arg);
    if (!text || *text == "-1") return;
    // The text is the battle type, a bar and the round. A missing bar or another battle's type is
    // ignored, so rounds of other battles leave no mark here.
    const size_t bar = text->find('|');
    if (bar == std::string::npos || text->substr(0, bar) != std::to_string(BattleTypeDefine::MONIZHAN)) return;
    const std::string round = text->substr(bar + 1);
    plat::GameObject* mark = groupRound ? Tools::CreateSceneObject("Effects/Round/Round", groupRound.Get(), {0, 0, 0}, {1, 1, 1}) : nullptr;
    if (auto* label = mark ? mark->GetComponentInChildren<plat::UILabel>(true) : nullptr) label->SetText(round);
    // Skipping becomes possible from the second round on.
    if (round == "2") ScreenKit::Show(btnSkip, true);
}

// Hears of other panels closing too; only the result panel ends the match.
void MoNiZhanPanel::OnPanelClose(const EventParam& closed) {
    if (!As<MoNiZhanResultPanel>(closed)) return;
    EndBattle();
}

void MoNiZhanPanel::EndBattle() {
    if (BattlePanel* view = battlePanel.Get())
        if (plat::Runtime* rt = plat::Runtime::Current()) rt->Destroy(view->gameObject());
    // Dropped together with the view, so a later skip or EndBattle does not use it again.
    battlePanel = nullptr;
    ScreenKit::Show(herosGroup, true);
    ScreenKit::Show(btnSkip, false);
    ScreenKit::Show(btnCloseBg, true);
    ScreenKit::Show(btnInfo, true);
    // Must be set before ShowView below, or the support buttons would keep the state of the
    // finished match.
    ifShuaXin = true;
    isStartBattle = false;
    ShowView();
    // Draws the camps the model holds now, or the out-of-battles view after the third match.
    ShowHeros();
}
