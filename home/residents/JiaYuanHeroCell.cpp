/*
 * Draws one resident or the pet of a home and handles taps on it. Create stores a copy of the
 * record and picks the hero row, on which most of the rest depends: without a row the cell is
 * hidden and ignores taps. ShowTip refreshes the record from the model and sets the ready marker
 * and the add-speed button. Taps collect a reward, ask about a speed-up or open and close the
 * speech bubble. Bubble state is shared with the talk controller, whose talking flag and
 * LastTalkTm are written from here.
 */
#include "home/residents/JiaYuanHeroCell.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/DataPool.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "hero/model/HeroModel.h"
#include "hero/view/SpineHeroView.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/panels/HomeUi.h"
#include "home/residents/JiaYuanHeroTalkController.h"
#include "home/work/WorkHero.h"
#include "hub/bag/PackageModel.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Random.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJiaYuanChongWuPool.h"
#include "startup/config/StaticJiaYuanTalkSelfPool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {

const StaticDataPool* Tables() { return StaticDataPool::instance; }

const StaticHeroVo* HeroRow(int32_t templateId) {
    const StaticDataPool* t = Tables();
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
}

// Returns at least one element, which StartSelfTalk relies on when it draws a random line. Empty
// parts are kept: "a|b|" gives "a", "b" and "", because the loop still runs once with start equal
// to the size.
std::vector<std::string> SplitBars(const std::string& text) {
    std::vector<std::string> out;
    for (size_t start = 0; start <= text.size();) {
        const size_t bar = std::min(text.find('|', start), text.size());
        out.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return out;
}

} // namespace

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the six bytes of "你好"
// count as 2.
size_t JiaYuanHeroCell::Characters(const std::string& text) {
    return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void JiaYuanHeroCell::Fields(plat::FieldVisitor& v) {
    v.Field("objShadow", objShadow);
    v.Field("boxCollider", boxCollider);
    v.Field("imgTip", imgTip);
    v.Field("groupTalkR", groupTalkR);
    v.Field("groupTalkL", groupTalkL);
    v.Field("btnAddSpeed", btnAddSpeed);
    v.Field("txtTalk", txtTalk);
    v.Field("txtTalk1", txtTalk1);
    v.Field("ts", ts);
    v.Field("tsHero", tsHero);
    v.Field("tp", tp);
    v.Field("walkSpeed", walkSpeed);
}

void JiaYuanHeroCell::Start() {
    // A second call would bind the taps and register the listener again.
    if (started_) return;
    started_ = true;
    for (auto* b : {&groupTalkR, &groupTalkL, &btnAddSpeed}) BindTap(this, b->Get(), "BtnClick", &JiaYuanHeroCell::BtnClick);
    BindTap(this, gameObject(), "BtnClick", &JiaYuanHeroCell::BtnClick);
    // Playing in reverse and finishing at once puts the bubble in its closed state without a
    // visible animation.
    if (plat::TweenScale* t = ts.Get()) {
        t->PlayReverse();
        t->Finish();
    }
    listeners_.Add(JiaYuanModel::kPd, RefCallback(this, &JiaYuanHeroCell::ShowTip));
}

// Compares the model's address, not its content; a null model does not count as the own home, even
// when Own() is null too.
bool JiaYuanHeroCell::OwnHome() const { return nowModel && nowModel == JiaYuanModel::Own(); }

void JiaYuanHeroCell::Create(std::optional<HuoBanVo> record, const JiaYuanModel* model) {
    huobanVo = std::move(record);
    nowModel = model;
    staticHeroVo = nullptr;
    // An hbIndex of -2 marks the pet. staticHeroVo stays null for it, so BtnClick and ShowTip
    // treat the cell as having no hero.
    if (huobanVo && huobanVo->hbIndex == -2) return ShowPet();
    if (huobanVo) {
        if (OwnHome()) {
            // A lent-out hero still lives here; one the player no longer has shows nobody.
            if (std::shared_ptr<HeroVo> hero = WorkHero(huobanVo->hbIndex)) staticHeroVo = HeroRow(hero->templateId);
        } else {
            staticHeroVo = HeroRow(huobanVo->templateId);
        }
    }
    ShowView();
}

void JiaYuanHeroCell::CreateTalk(JiaYuanHeroTalkController* talk) { controller = plat::Ref<JiaYuanHeroTalkController>(talk); }

void JiaYuanHeroCell::MakeFigure(int32_t heroId, int32_t skin) {
    plat::GameObject* holder = tsHero.Get();
    if (!holder) return;
    Tools::ClearTransFormChild(holder);
    // Cleared before the new figure is made, so that a failed creation leaves no reference to the
    // removed one.
    heroView = {};
    plat::GameObject* go = Tools::CreateSceneObject(kFigure, holder, {0, 0, 0}, {1, 1, 1});
    if (auto* view = go ? go->GetComponent<SpineHeroView>() : nullptr) {
        view->Create(heroId, -1, skin);
        heroView = plat::Ref<SpineHeroView>(view);
    }
}

void JiaYuanHeroCell::ShowView() {
    if (staticHeroVo) {
        const StaticDataPool* t = Tables();
        staticJiaYuanTalkSelfVo = t && t->staticJiaYuanTalkSelfPool ? t->staticJiaYuanTalkSelfPool->GetStaticDataVo(staticHeroVo->templeteId) : nullptr;
        if (plat::BoxCollider* b = boxCollider.Get()) b->SetEnabled(true);
        int32_t skin = 0;
        const DataPool* pool = DataPool::instance;
        // The skin is that of the first hero of this template in the player's own heroModel;
        // without one it stays 0.
        if (pool && pool->heroModel) {
            const auto mine = pool->heroModel->GetHeroByTemplateId(staticHeroVo->templeteId);
            if (!mine.empty() && mine.front()) skin = mine.front()->pifuId;
        }
        MakeFigure(staticHeroVo->templeteId, skin);
        if (plat::Widget* s = objShadow.Get()) s->gameObject()->SetActive(true);
    } else {
        staticJiaYuanTalkSelfVo = nullptr;
        if (plat::BoxCollider* b = boxCollider.Get()) b->SetEnabled(false);
        if (plat::GameObject* holder = tsHero.Get()) Tools::ClearTransFormChild(holder);
        heroView = {};
        ScreenKit::Show(imgTip, false);
        ScreenKit::Show(btnAddSpeed, false);
        if (plat::Widget* s = objShadow.Get()) s->gameObject()->SetActive(false);
    }
    ShowTip();
}

void JiaYuanHeroCell::ShowPet() {
    staticJiaYuanTalkSelfVo = nullptr;
    if (plat::BoxCollider* b = boxCollider.Get()) b->SetEnabled(false);
    const StaticDataPool* t = Tables();
    const auto* row = t && t->staticJiaYuanChongWuPool && nowModel ? t->staticJiaYuanChongWuPool->GetStaticDataVo(nowModel->chongwuLevel) : nullptr;
    if (row) {
        MakeFigure(row->icon, 0);
        if (SpineHeroView* v = heroView.Get()) v->ChangeRanderQ(kPetDepth);
    } else if (plat::GameObject* holder = tsHero.Get()) {
        Tools::ClearTransFormChild(holder);
    }
    ScreenKit::Show(imgTip, false);
    ScreenKit::Show(btnAddSpeed, false);
    if (plat::Widget* s = objShadow.Get()) s->gameObject()->SetActive(false);
}

// The comparison is strict: at exactly 43,200,000 ms the resident is not ready yet, one
// millisecond later it is.
bool JiaYuanHeroCell::Ready(int64_t now) const {
    return huobanVo && huobanVo->buildType == HuoBanVo::kZhuWu && now - huobanVo->startTime > kReadyAfter;
}

void JiaYuanHeroCell::ShowTip(const EventParam&) {
    if (!OwnHome() || !staticHeroVo || !huobanVo) {
        ScreenKit::Show(btnAddSpeed, false);
        ScreenKit::Show(imgTip, false);
        return;
    }
    // huobanVo is a copy, so a changed startTime in the model would go unseen without this
    // refresh. If the list has no matching house record, the old copy is kept.
    for (const HuoBanVo& h : nowModel->hbList)
        if (h.buildType == HuoBanVo::kZhuWu && h.hbIndex == huobanVo->hbIndex) {
            huobanVo = h;
            break;
        }
    const int64_t now = DataPool::ServerNow();
    ScreenKit::Show(imgTip, Ready(now));
    // Only a house resident can take the card: the request names the house.
    const DataPool* pool = DataPool::instance;
    const bool card = pool && pool->packageModel && pool->packageModel->GetItemByTemplateId(kSpeedUpItem);
    // With the + 1 the limit is inclusive: the button still shows at exactly 24 hours.
    ScreenKit::Show(btnAddSpeed, huobanVo->buildType == HuoBanVo::kZhuWu && card && now - huobanVo->startTime < kSpeedUpUntil + 1);
}

std::string JiaYuanHeroCell::SpeedUpText(int64_t start, int64_t now) {
    // The clamp keeps the shown time between 0 and 24 hours, also when start lies after now.
    // 5,430,000 ms become 5430 seconds, shown as 1 hour and 30 minutes.
    const int64_t seconds = std::clamp<int64_t>(now - start, 0, kSpeedUpUntil) / 1000;
    const int64_t hours = seconds / 3600, minutes = seconds % 3600 / 60;
    return "目前伙伴已入住" + std::to_string(hours) + "时" + std::to_string(minutes) +
           "分是否使用后宫经验卡立即增加12小时？（超过24小时将被浪费）";
}

// Sends the request without touching the local record; the marker changes when ShowTip next runs
// on updated model data.
void JiaYuanHeroCell::Collect() {
    if (!OwnHome() || !huobanVo) return;
    JiaYuanPacket pkt(JiaYuanPacket::COLLECT_ONE);
    pkt.index = huobanVo->hbIndex;
    pkt.Send();
}

void JiaYuanHeroCell::AskSpeedUp() {
    if (!huobanVo) return;
    // Copied now, so the request names the resident the question was about, even if Create gives
    // the cell another record while the dialog is open.
    const int32_t hero = huobanVo->hbIndex;
    ScreenKit::Confirm(SpeedUpText(huobanVo->startTime, DataPool::ServerNow()), plat::ObjRef(gameObject()), [hero] {
        JiaYuanPacket pkt(JiaYuanPacket::USE_ITEM);
        pkt.buildType = HuoBanVo::kZhuWu;
        // For USE_ITEM the hero goes in param and the item in index, unlike COLLECT_ONE, where
        // index holds the hero.
        pkt.param = hero;
        pkt.index = kSpeedUpItem;
        pkt.Send();
    });
}

void JiaYuanHeroCell::BtnClick(plat::GameObject* btn) {
    if (!btn || !staticHeroVo) return;
    JiaYuanHeroTalkController* talk = controller.Get();
    if (btn == groupTalkR.Get() || btn == groupTalkL.Get()) {
        // The controller's pending line is cancelled first; closing the bubble alone would let the
        // conversation go on with its next line.
        if (talk) talk->StopTalk();
        StopTalk();
    } else if (btn == btnAddSpeed.Get()) {
        AskSpeedUp();
    } else if (btn == gameObject()) {
        const bool ready = Ready(DataPool::ServerNow());
        if (ready) Collect();
        else if (!(talk && talk->talking)) StartSelfTalk();
    }
}

void JiaYuanHeroCell::StartSelfTalk() {
    if (!staticJiaYuanTalkSelfVo) return;
    const std::vector<std::string> lines = SplitBars(staticJiaYuanTalkSelfVo->talks);
    StartTalk(lines[size_t(plat::Random::Shared().Below(int32_t(lines.size())))]);
}

void JiaYuanHeroCell::StartTalk(const std::string& text) {
    // Cells right of world x = 0 use the R bubble, others the L one. Both labels get the text,
    // since each bubble has its own.
    const bool right = gameObject()->WorldPosition().x > 0;
    ScreenKit::Show(groupTalkL, !right);
    ScreenKit::Show(groupTalkR, right);
    ScreenKit::Text(txtTalk, text);
    ScreenKit::Text(txtTalk1, text);
    if (plat::TweenScale* t = ts.Get()) t->PlayForward();
    JiaYuanHeroTalkController* talk = controller.Get();
    if (talk) talk->talking = true;
    // Speed is in characters per second: 20 characters at 5 keep the bubble open for 4 seconds.
    // The fallback covers a missing controller and a speed of zero or less, which must not reach
    // the division.
    const float speed = talk && talk->talkSpeed > 0 ? talk->talkSpeed : 5.f;
    const TimeLineCall stop = TimeLineCall::Keyed(this, 1, [self = plat::Ref<JiaYuanHeroCell>(this)](const EventParam&) {
        if (JiaYuanHeroCell* c = self.Get()) c->StopTalk();
    });
    if (TimeLine* tl = TimeLine::GetInstance()) {
        // Removing the earlier close event first restarts the time; otherwise the previous line's
        // timer could close this bubble early. Without a TimeLine the bubble stays until it is
        // tapped.
        tl->RemoveTimeEvent(stop);
        tl->AddTimeEvent(stop, float(Characters(text)) / speed, {}, plat::ObjRef(gameObject()));
    }
}

void JiaYuanHeroCell::StopTalk() {
    JiaYuanHeroTalkController* talk = controller.Get();
    // The controller's Update counts its pause from this stamp. That also bridges the gap between
    // two lines of a conversation, when talking is false for about a second.
    if (talk) talk->LastTalkTm = DataPool::ServerNow();
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->RemoveTimeEvent(TimeLineCall::Keyed(this, 1, [](const EventParam&) {}));
    if (plat::TweenScale* t = ts.Get()) t->PlayReverse();
    if (talk) talk->talking = false;
}

void JiaYuanHeroCell::Move(plat::Vec3 endPos, std::function<void(int)> walkEnd, int param) {
    plat::GameObject* self = gameObject();
    const plat::Vec3 from = self->localPosition();
    // The figure is mirrored for a walk to the left; a purely vertical move leaves it unmirrored.
    if (plat::GameObject* holder = tsHero.Get())
        holder->SetLocalScale(from.x > endPos.x ? plat::Vec3{-1, 1, 1} : plat::Vec3{1, 1, 1});
    if (SpineHeroView* v = heroView.Get()) v->ChangeAnimate("Walk", 0, true);
    plat::TweenPosition* t = tp.Get();
    const float dx = endPos.x - from.x, dy = endPos.y - from.y;
    // The time follows from the distance in x and y: from (0, 0) to (300, 400) is 500 units, 5
    // seconds at a speed of 100. A speed of zero or less gives 0 seconds instead of a division by
    // zero.
    const float seconds = walkSpeed > 0 ? std::sqrt(dx * dx + dy * dy) / walkSpeed : 0.f;
    auto arrive = [ref = plat::Ref<JiaYuanHeroCell>(this), walkEnd, param] {
        JiaYuanHeroCell* c = ref.Get();
        if (!c) return;
        // Idle is set before walkEnd runs, so if walkEnd starts another Move, its Walk animation
        // is not overwritten.
        if (SpineHeroView* v = c->heroView.Get()) v->ChangeAnimate("Idle", 0, true);
        if (walkEnd) walkEnd(param);
    };
    // Without a tween the cell jumps to the target, and walkEnd runs before Move returns.
    if (!t) {
        self->SetLocalPosition(endPos);
        return arrive();
    }
    t->from = from;
    t->to = endPos;
    t->duration = seconds;
    t->SetOnFinished(arrive, plat::ObjRef(self));
    // The tween is reused for each walk, so it has to be rewound to the new start before it plays.
    t->ResetToBeginning();
    t->PlayForward();
}

// The depth is stored even without a figure, but MakeFigure does not apply it, so a figure made
// later needs another call. The shadow keeps the fixed depth 2.
void JiaYuanHeroCell::ChangeDepth(int d) {
    depth = d;
    SpineHeroView* v = heroView.Get();
    if (!v) return;
    v->ChangeRanderQ(d);
    if (plat::Widget* s = objShadow.Get()) s->SetDepth(2);
}

// Without this the listener added in Start would stay registered after the cell is gone.
void JiaYuanHeroCell::OnDestroyed() { listeners_.RemoveAll(); }
