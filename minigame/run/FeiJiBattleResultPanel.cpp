/*
 * Shows a finished run's distance and gold, asks for the ranking to name a player still ahead, and
 * reports the run to the server. Create stores the run and requests the ranking; ShowView animates
 * the figures in, and OnRank fills the hint when the answer arrives. The two flags carry the
 * ending: submitted is set once the run packet has gone out, and accepted once a later role update
 * has been taken as its answer. That update closes the panel, announces game over and hands the
 * distance to FeiJiBoxPanel, which opens any boxes due.
 */
#include "minigame/run/FeiJiBattleResultPanel.h"

#include <cmath>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "minigame/FeiJiUi.h"
#include "minigame/data/FeiJiBattlePacket.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/data/FeiJiRankPacket.h"
#include "minigame/run/FeiJiBoxPanel.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiBattleRewardPool.h"
#include "ui/widgets/ScreenKit.h"

using namespace FeiJiUi;

void FeiJiBattleResultPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("Group0Container", Group0Container);
    v.Field("GroupContainer", GroupContainer);
    v.Field("txtDistance", txtDistance);
    v.Field("txtGold", txtGold);
    v.Field("btnLeave", btnLeave);
    v.Field("btnShare", btnShare);
    v.Field("txtShare", txtShare);
    v.Field("imgDi", imgDi);
    v.Field("texIcon", texIcon);
    v.Field("txtName", txtName);
    v.Field("twScale0", twScale0);
}

void FeiJiBattleResultPanel::Start() {
    BasePanel::Start();
    BindClick(btnLeave.Get(), "OnBtnClick", &FeiJiBattleResultPanel::OnBtnClick);
    BindClick(btnShare.Get(), "OnBtnClick", &FeiJiBattleResultPanel::OnBtnClick);
    Listen();
}

// Create runs before the start step, and a fast server's ranking answer can be routed in that
// same frame: the listeners go on before the request goes out, or the answer is lost.
void FeiJiBattleResultPanel::Listen() {
    // Both Create and Start call this, in either order; without the flag each event would get its
    // handler twice.
    if (listening_) return;
    listening_ = true;
    listeners_.Add(GameEventTypeDefine::FeiJiUpdateRole, RefCallback(this, &FeiJiBattleResultPanel::OnRoleUpdate));
    listeners_.Add(FeiJiRankPacket::kPktId, RefCallback(this, &FeiJiBattleResultPanel::OnRank));
}

void FeiJiBattleResultPanel::OnDestroyed() {
    listeners_.RemoveAll();
    // Drops a PopSettle call still waiting on the time line, since it is bound to this object.
    if (TimeLine* line = TimeLine::GetInstance()) line->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}

// The result points into the pool's list, so it is for use at once; a caller that needs it later
// must copy it. The test is strict, so an equal distance does not count as ahead. With entries
// 900, 500 and 300 in that order and a distance of 400, the walk from the end skips 300 and
// returns 500.
const FeiJiRankRoleVo* FeiJiBattleResultPanel::Farther(float distance) {
    const FeiJiDataPool* pool = FeiJiDataPool::instance;
    if (!pool) return nullptr;
    const auto& list = pool->rankDataModel.list;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && (*it)->roleId != ScreenKit::RoleId() && (*it)->distance > distance) return it->get();
    return nullptr;
}

void FeiJiBattleResultPanel::Create(float dis, int fuel, int boosts) {
    // Copied, so the pick survives any change to the pool's list before OnRank compares against
    // it. With nobody farther, lastRankVo stays empty.
    if (const FeiJiRankRoleVo* ahead = Farther(dis)) lastRankVo = *ahead;
    Listen();
    FeiJiRankPacket rank;
    ScreenKit::Send(rank);
    // The hint's background, icon and name stay hidden until OnRank has something to put in them;
    // if no answer comes, they never show.
    ScreenKit::Show(imgDi.Get() ? imgDi->gameObject() : nullptr, false);
    ScreenKit::Show(texIcon.Get() ? texIcon->gameObject() : nullptr, false);
    ScreenKit::Show(txtName.Get() ? txtName->gameObject() : nullptr, false);
    distance = dis;
    fuelTime = fuel;
    addSpeedTime = boosts;
    // ShowView reads distance, so the run's fields are filled in before it is dispatched.
    Dispatch("ShowView", [this] { ShowView(); });
}

void FeiJiBattleResultPanel::ShowTexts() {
    const StaticDataPool* t = StaticDataPool::instance;
    // Without the reward table the panel shows 0 gold instead of failing.
    const int32_t gold = t && t->staticFeiJiBattleRewardPool ? t->staticFeiJiBattleRewardPool->GetStaticDataVo(distance) : 0;
    // Rounds down to whole metres, so 1234.9 reads "1234m"; the packet sent on leaving rounds the
    // same way.
    ScreenKit::Text(txtDistance, std::to_string(int64_t(std::floor(distance))) + "m");
    ScreenKit::Text(txtGold, std::to_string(gold));
}

void FeiJiBattleResultPanel::ShowView() {
    // A run that never left the pad has nothing to show; it is still submitted on leaving.
    if (!(distance > 0)) return;
    ShowTexts();
    ScreenKit::Show(btnShare.Get(), false);
    ScreenKit::Show(txtShare.Get() ? txtShare->gameObject() : nullptr, false);
    // Starts the group at zero scale so that it does not stand there full size during the pop's
    // delay. The steps are timed to follow one another: the pop waits 0.5 s and grows for 0.3 s,
    // PopSettle takes over at 0.8 s and shrinks for 0.1 s, and the lower group starts sliding at
    // 0.9 s, arriving at 1.2 s.
    if (plat::GameObject* g = Group0Container.Get()) g->SetLocalScale({0, 0, 0});
    if (plat::TweenScale* pop = twScale0.Get()) {
        pop->from = {0, 0, 0};
        pop->to = {1.1f, 1.1f, 0};
        pop->duration = 0.3f;
        pop->delay = 0.5f;
        pop->ResetToBeginning();
        pop->PlayForward();
    }
    if (TimeLine* line = TimeLine::GetInstance())
        line->AddTimeEvent(TimeLineCall(this, &FeiJiBattleResultPanel::PopSettle), 0.8f, {}, plat::ObjRef(gameObject()));
    plat::GameObject* group = GroupContainer.Get();
    // A missing group or tween only skips the slide; the rest of the view still plays.
    if (plat::TweenPosition* slide = group ? group->GetComponent<plat::TweenPosition>() : nullptr) {
        slide->from = {0, -800, 0};
        slide->to = {0, 250, 0};
        slide->duration = 0.3f;
        slide->delay = 0.9f;
        slide->ResetToBeginning();
        slide->PlayForward();
    }
}

void FeiJiBattleResultPanel::PopSettle(const EventParam&) {
    plat::TweenScale* pop = twScale0.Get();
    if (!pop) return;
    pop->from = {1.1f, 1.1f, 0};
    pop->to = {1, 1, 1};
    pop->duration = 0.1f;
    pop->delay = 0;
    pop->ResetToBeginning();
    pop->PlayForward();
}

void FeiJiBattleResultPanel::OnRank(const EventParam&) {
    ScreenKit::Show(imgDi.Get() ? imgDi->gameObject() : nullptr, true);
    ScreenKit::Show(texIcon.Get() ? texIcon->gameObject() : nullptr, true);
    ScreenKit::Show(txtName.Get() ? txtName->gameObject() : nullptr, true);
    // Looked up again, because the pool may hold a newer ranking than it did in Create.
    const FeiJiRankRoleVo* found = Farther(distance);
    int32_t templateId = 0;
    std::string name;
    // Nobody else is farther, so the hint shows the player's own icon and name with a different
    // background sprite.
    if (!found) {
        if (plat::UISprite* s = imgDi.Get()) s->SetSpriteName("babang");
        if (DataPool::instance) {
            templateId = DataPool::instance->roleVo.templateId;
            name = DataPool::instance->roleVo.roleName;
        }
    } else {
        if (plat::UISprite* s = imgDi.Get()) s->SetSpriteName("jijiangchaoyue");
        // The player picked when the panel opened stays the one to overtake.
        const FeiJiRankRoleVo& shown = !lastRankVo || lastRankVo->roleId == found->roleId ? *found : *lastRankVo;
        templateId = shown.templateId;
        name = shown.roleName;
    }
    const std::string pic = HeroIconTexture(templateId);
    // With no picture for the template, the texture already on the widget stays.
    if (plat::UITexture* tex = texIcon.Get(); tex && !pic.empty()) tex->SetTexture(pic);
    if (plat::UILabel* l = txtName.Get()) {
        l->SetSupportEncoding(false); // another player's name is never markup
        l->SetText(name);
    }
}

void FeiJiBattleResultPanel::ClickCloseBg(plat::GameObject*) { OnBtnClick(btnLeave.Get()); }

void FeiJiBattleResultPanel::OnBtnClick(plat::GameObject* control) {
    Anniu();
    if (!control) return;
    if (control->name() == "btnLevel") {
        // The flag is what limits the run to one packet: ClickCloseBg calls this handler directly,
        // so switching off the collider would not hold back a second press from there.
        if (submitted) return;
        FeiJiBattlePacket pkt;
        pkt.distance = std::floor(distance);
        pkt.youxiangNum = fuelTime;
        pkt.jiasuNum = addSpeedTime;
        ScreenKit::Send(pkt);
        submitted = true;
        if (auto* box = control->GetComponent<plat::BoxCollider>()) box->SetEnabled(false);
    } else if (control->name() == "btnShare") {
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::FeiJiBattleShare, EventParam(this));
    }
}

void FeiJiBattleResultPanel::OnRoleUpdate(const EventParam&) {
    if (accepted) return;
    // A role update before the run was submitted (another request's answer) must not end the
    // run unreported.
    if (!submitted) {
        if (distance > 0) ShowTexts();
        return;
    }
    // Set before closing, so a further role update cannot end the run or start the chain a second
    // time.
    accepted = true;
    // Closing can free this panel at once: what follows reads only a copy of the distance (the
    // event carries the panel only as its sender, which no listener reads).
    const float dis = distance;
    ScreenKit::Close(PANEL_ID::FeiJiBattleResultPanel);
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::FeiJiBattleGameOver, EventParam(this));
    // Must come before OpenNext: DueBoxes leaves out boxes already shown, and the list still holds
    // those of the previous chain.
    FeiJiBoxPanel::StartChain();
    FeiJiBoxPanel::OpenNext(dis);
}
