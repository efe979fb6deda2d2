/*
 * Deals the heroes of a ten pull card by card and then opens the panel for closing or another
 * pull. Create parses the reward text, fills the cards and makes the first call to ShowNext, which
 * runs as a chain: each card's tween calls it again with nowIndex one higher. A first-time hero
 * breaks the chain until OnPnClose resumes it at the same index. Past the last card, ShowNext
 * plays the closing tweens and sets blClose. The skip button shortens the tweens but leaves the
 * chain, and its stops, in place.
 */
#include "herocraft/recruit/ZhaoMuRewardTenPanel.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/recruit/HeChengFailPanel.h"
#include "herocraft/recruit/HeroFirstGetPanel.h"
#include "herocraft/recruit/HeroFirstGetManager.h"
#include "herocraft/recruit/RecruitReads.h"
#include "herocraft/recruit/RecruitUi.h"
#include "herocraft/recruit/RewardTenCell.h"
#include "herocraft/recruit/ZhaoMuPanel.h"
#include "herocraft/recruit/ZhaoMuPrice.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticChouJiangPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItemFlyPanel.h"
#include "ui/rewards/DropVo.h"
#include "ui/widgets/TweenController.h"

namespace {
// Reads the price from row 2 of the draw table, or gives 0 when the table or row is missing.
int32_t TenPrice() {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticChouJiangVo* row = t && t->staticChouJiangPool ? t->staticChouJiangPool->GetStaticDataVo(2) : nullptr;
    return row ? row->price : 0;
}
// The exact float comparison works because skipping assigns this very constant to the duration. A
// missing tween counts as not quick, so its sound still plays.
bool Quick(const plat::Tween* t) { return t && t->duration == ZhaoMuRewardTenPanel::kSkipDuration; }
} // namespace

void ZhaoMuRewardTenPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("items", items);
    v.Field("EftTrsList", EftTrsList);
    v.Field("tp", tp);
    v.Field("tc", tc);
    v.Field("btnAgain", btnAgain);
    v.Field("btnSkip", btnSkip);
    v.Field("groupSale", groupSale);
    v.Field("groupXueJing", groupXueJing);
    v.Field("groupXueJingUp", groupXueJingUp);
    v.Field("tsFly", tsFly);
    v.Field("txtRmb", txtRmb);
    v.Field("txtItemNum", txtItemNum);
    v.Field("guideTip116", guideTip116);
}

void ZhaoMuRewardTenPanel::Start() {
    // Rewound and disabled here so that it does not run by itself; ShowNext starts it after the
    // last card.
    if (plat::TweenPosition* t = tp.Get()) {
        t->ResetToBeginning();
        t->SetEnabled(false);
    }
    if (TweenController* t = tc.Get()) t->ResetToBeginning();
    BindClick(btnAgain.Get(), "BtnClick", &ZhaoMuRewardTenPanel::BtnClick);
    BindClick(btnSkip.Get(), "BtnClick", &ZhaoMuRewardTenPanel::BtnClick);
    if (GuideTipPanel* g = guideTip116.Get()) g->CheckActive();
}

// The listener is bound to this object, so it is removed before the panel goes away.
void ZhaoMuRewardTenPanel::OnDestroyed() {
    Listen(false);
    if (GuideTipPanel* g = guideTip116.Get()) g->ClickTip();
    // Pop-ups the dealing had not reached yet still show.
    if (!firstGetHeros.empty()) HeroFirstGetManager::Instance().Queue(firstGetHeros);
    firstGetHeros.clear();
    BasePanel::OnDestroyed();
}

void ZhaoMuRewardTenPanel::Listen(bool on) {
    EventCenter* bus = EventCenter::instance;
    // The flag keeps at most one registration: a repeated Listen(true) or Listen(false) does
    // nothing, so callers need not track the state.
    if (!bus || on == listening_) return;
    listening_ = on;
    const CallBackFunctionWithObject cb(this, &ZhaoMuRewardTenPanel::OnPnClose);
    if (on) bus->AddListener(GameEventTypeDefine::PnClose, cb);
    else bus->RemoveListener(GameEventTypeDefine::PnClose, cb);
}

// A bad reward text is logged and treated as no heroes: all cards are hidden, and ShowNext goes
// straight to its final stage, so the panel can still be closed.
void ZhaoMuRewardTenPanel::Create(const std::string& drops, const std::vector<StaticHeroVo>& firstGet) {
    drop = drops;
    firstGetHeros = firstGet;
    std::string error;
    const auto list = DropVo::GetList(drops, &error);
    if (!list) plat::Log::Error("ZhaoMuRewardTenPanel: bad reward text: " + error);
    std::vector<StaticHeroVo> heros;
    for (const DropVo& d : list ? *list : std::vector<DropVo>{}) {
        if (const StaticHeroVo* row = RecruitUi::Hero(d.itemId)) heros.push_back(*row);
        else plat::Log::Error("ZhaoMuRewardTenPanel: no hero " + std::to_string(d.itemId));
    }
    // Heroes are ranked before they are given to the cards, so items[0] gets the highest color.
    // Equal colors keep the order of the reward text.
    std::stable_sort(heros.begin(), heros.end(), [](const StaticHeroVo& a, const StaticHeroVo& b) { return a.color > b.color; });
    std::vector<RewardTenCell*> cards;
    for (size_t i = 0; i < items.size(); ++i) {
        RewardTenCell* c = items[i].Get();
        if (!c) continue;
        if (i < heros.size()) {
            c->Create(heros[i]);
            cards.push_back(c);
        } else {
            c->gameObject()->SetActive(false); // fewer heroes than cards
        }
    }
    // Dealing order follows where the cards land, the greatest tween end y first, with ties in
    // items order. The heroes are already on their cards, so this changes when a card is dealt and
    // not what it shows.
    auto endY = [](RewardTenCell* c) { return c->tw ? c->tw->to.y : 0.f; };
    std::stable_sort(cards.begin(), cards.end(), [&](RewardTenCell* a, RewardTenCell* b) { return endY(a) > endY(b); });
    order = cards;
    const bool xuejing = RecruitReads::XueJingOpen();
    ScreenKit::Show(groupXueJingUp, xuejing);
    ScreenKit::Show(groupXueJing, !xuejing);
    const bool sale = RecruitReads::ShiLian9Zhe();
    ScreenKit::Show(groupSale, sale);
    ScreenKit::Text(txtRmb, ZhaoMuPrice::TenText(TenPrice(), RecruitReads::ShiLianChou(), sale));
    const int32_t tickets = RecruitUi::ItemNum(ZhaoMuPrice::kTicket);
    ScreenKit::Show(txtItemNum, tickets > 0);
    ScreenKit::Show(txtRmb, tickets <= 0);
    if (tickets > 0) ScreenKit::Text(txtItemNum, std::to_string(tickets));
    nowIndex = 0;
    ShowNext();
}

// Performs one step: a pop-up, a card or the closing stage. For a new hero at index 3, the first
// call shows the pop-up and returns with nowIndex still 3; the call after its close deals card 3,
// and the end of that tween moves on to 4.
void ZhaoMuRewardTenPanel::ShowNext() {
    const int count = int(order.size());
    if (nowIndex < count) {
        const int32_t id = order[size_t(nowIndex)]->staticHero.templeteId;
        auto it = std::find_if(firstGetHeros.begin(), firstGetHeros.end(), [id](const StaticHeroVo& h) { return h.templeteId == id; });
        if (it != firstGetHeros.end()) {
            const StaticHeroVo hero = *it;
            // Erased before the pop-up shows, otherwise the next call would find the same hero
            // again and never deal its card. The copy is taken first because erasing invalidates
            // the iterator.
            firstGetHeros.erase(it);
            Listen(true);
            HeroFirstGetManager::Instance().ShowGetHero(hero);
            return;
        }
    }
    // The closing stage uses effect position 10 however many cards there are: with 7 heroes,
    // nowIndex is 7 there but anchor is 10.
    const int anchor = nowIndex < count ? nowIndex : 10;
    if (nowIndex >= count) {
        ScreenKit::Show(btnSkip, false);
        blClose = true;
        plat::TweenPosition* t = tp.Get();
        if (!Quick(t)) ScreenKit::Sound("10xuejing");
        // The button group follows once the mark's tween has finished; without that tween it plays
        // at once.
        if (t) {
            plat::Ref<TweenController> group = tc;
            t->SetOnFinished([group] {
                if (TweenController* g = group.Get()) g->PlayForward();
            }, plat::ObjRef(gameObject()));
            t->PlayForward();
        } else if (TweenController* g = tc.Get()) {
            g->PlayForward();
        }
    } else {
        RewardTenCell* card = order[size_t(nowIndex)];
        plat::TweenPosition* t = card->tw.Get();
        if (!Quick(t)) ScreenKit::Sound("10chuka");
        plat::Ref<ZhaoMuRewardTenPanel> self(this);
        auto next = [self] {
            if (ZhaoMuRewardTenPanel* p = self.Get()) {
                ++p->nowIndex;
                p->ShowNext();
            }
        };
        if (t) {
            t->SetOnFinished(next, plat::ObjRef(gameObject()));
            t->PlayForward();
        } else {
            // Without a tween nothing would call back, so the next card is dealt directly, and the
            // return leaves this card without a flying effect.
            next();
            return;
        }
    }
    // Positions outside EftTrsList get no effect. Among the cards, odd indexes use kafeizuo and
    // even ones kafeiyou.
    if (anchor <= 10 && size_t(anchor) < EftTrsList.size()) {
        const char* path = anchor == 10 ? "Effects/ZhaoMuPanel/NEW/xuejingfei"
                           : anchor % 2 ? "Effects/ZhaoMuPanel/NEW/kafeizuo"
                                        : "Effects/ZhaoMuPanel/NEW/kafeiyou";
        if (plat::GameObject* e = RecruitUi::Effect(path, EftTrsList[size_t(anchor)].Get())) {
            plat::Ref<plat::GameObject> ref(e);
            // The effect is removed after 3 seconds; the handle is checked then, since the object
            // may already be gone.
            ScreenKit::After(3.0f, plat::ObjRef(gameObject()), [ref] {
                if (plat::GameObject* g = ref.Get()) g->runtime()->Destroy(g);
            });
        }
    }
}

void ZhaoMuRewardTenPanel::OnPnClose(const EventParam& e) {
    // Closings of other panels are ignored and listening goes on. After the awaited one it stops
    // until ShowNext meets another new hero.
    if (!RecruitUi::Closed<HeroFirstGetPanel>(e) || RecruitUi::Closed<HeChengFailPanel>(e)) return;
    Listen(false);
    plat::Ref<ZhaoMuRewardTenPanel> self(this);
    // The closing pop-up is still being destroyed: deal on from the next step.
    ScreenKit::After(0.0f, plat::ObjRef(gameObject()), [self] {
        if (ZhaoMuRewardTenPanel* p = self.Get()) p->ShowNext();
    });
}

void ZhaoMuRewardTenPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnSkip.Get()) {
        ScreenKit::Show(btnSkip, false);
        // Dealing still goes through ShowNext card by card, so first-time heroes are not missed.
        // The short duration also silences the card and mark sounds through Quick.
        for (RewardTenCell* c : order)
            if (c->tw) c->tw->duration = kSkipDuration;
        if (TweenController* g = tc.Get())
            for (auto& t : g->tws)
                if (t) t->duration = kSkipDuration;
        if (plat::TweenPosition* t = tp.Get()) t->duration = kSkipDuration;
        return;
    }
    if (btn != btnAgain.Get()) return;
    const bool sale = RecruitReads::ShiLian9Zhe();
    // The cost stays a double for the check: at 2524.5 diamonds, holding 2524 is refused and 2525
    // is enough. PullAgain is then given the truncated 2524.
    const double cost = ZhaoMuPrice::TenCost(TenPrice(), RecruitReads::ShiLianChou(), sale);
    // Whether a ticket pays is read from the label Create showed, so the payment matches what the
    // player sees.
    const bool ticket = txtItemNum && txtItemNum->gameObject()->activeSelf();
    const int rmb = DataPool::instance ? DataPool::instance->roleVo.rmb : 0;
    if (!ticket && cost > double(rmb)) {
        ScreenKit::Tip("钻石不足");
        return;
    }
    UIManager* ui = UIManager::instance;
    // The recruitment screen is looked up and the cost settled before CloseSelf, so nothing of
    // this panel is needed afterwards.
    plat::GameObject* screen = ui ? ui->GetPanelById(PANEL_ID::ZhaoMuPanel) : nullptr;
    ZhaoMuPanel* zhaoMu = screen ? screen->GetComponent<ZhaoMuPanel>() : nullptr;
    RecruitUi::CloseSelf(*this);
    if (zhaoMu) zhaoMu->PullAgain(ticket ? 0 : int32_t(cost));
    else plat::Log::Error("ZhaoMuRewardTenPanel: again without the recruitment screen");
}

void ZhaoMuRewardTenPanel::ClickCloseBg(plat::GameObject* goObj) {
    // Background clicks are ignored until all cards are dealt, which keeps the player from closing
    // past a waiting pop-up.
    if (!blClose) return;
    ScreenKit::Sound("4_ReceiveReward");
    const plat::Vec3 from = tsFly ? tsFly->WorldPosition() : plat::Vec3{0, 0, 0};
    if (plat::GameObject* go = ScreenKit::Open(PANEL_ID::DropItemFlyPanel))
        if (auto* fly = go->GetComponent<DropItemFlyPanel>()) fly->Create("19|0|1", from, {0, 0, 0});
    BasePanel::ClickCloseBg(goObj);
}
