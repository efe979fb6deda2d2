/*
 * Runs the chats of a home as a chain of timed calls. InitTalk, first called from outside once
 * heros is filled, gathers the possible conversations, and StartTalking picks one or a solo line.
 * Talk then schedules itself line by line. The talking flag is held from StartTalking on and is
 * cleared by GiveUp or by a cell's StopTalk, after which Update waits out the pause and calls
 * InitTalk again.
 */
#include "home/residents/JiaYuanHeroTalkController.h"

#include <algorithm>

#include "core/TimeLine.h"
#include "home/panels/HomeUi.h"
#include "home/residents/JiaYuanHeroCell.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Random.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJiaYuanTalkPool.h"
#include "core/DataPool.h"

namespace {

void After(const TimeLineCall& call, float seconds, plat::GameObject* owner) {
    if (TimeLine* t = TimeLine::GetInstance()) t->AddTimeEvent(call, seconds, {}, plat::ObjRef(owner));
}

} // namespace

void JiaYuanHeroTalkController::Fields(plat::FieldVisitor& v) {
    v.Field("heros", heros);
    v.Field("talkSpeed", talkSpeed);
}

// Built anew for adding and for removing, since owner and key identify the event. Key 1 is the
// conversation and key 2 the solo line, so StopTalk can cancel one without the other.
TimeLineCall JiaYuanHeroTalkController::TalkCall() {
    return TimeLineCall::Keyed(this, 1, [self = plat::Ref<JiaYuanHeroTalkController>(this)](const EventParam&) {
        if (JiaYuanHeroTalkController* c = self.Get()) c->Talk();
    });
}

TimeLineCall JiaYuanHeroTalkController::SelfTalkCall() {
    return TimeLineCall::Keyed(this, 2, [self = plat::Ref<JiaYuanHeroTalkController>(this)](const EventParam&) {
        if (JiaYuanHeroTalkController* c = self.Get()) c->SelfTalk();
    });
}

void JiaYuanHeroTalkController::InitTalk() {
    talks.clear();
    nowIndex = 0;
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticJiaYuanTalkPool* pool = t ? t->staticJiaYuanTalkPool.get() : nullptr;
    for (size_t i = 0; pool && i < heros.size(); ++i) {
        const JiaYuanHeroCell* a = heros[i].Get();
        if (!a || !a->huobanVo) continue;
        // The inner loop covers both orders of a pair, so rows are looked up for (a, b) as well as
        // (b, a). The list is rebuilt for each chat and so follows changes among the residents.
        for (size_t j = 0; j < heros.size(); ++j) {
            const JiaYuanHeroCell* b = heros[j].Get();
            if (j == i || !b || !b->huobanVo || a->huobanVo->buildType != b->huobanVo->buildType) continue;
            for (const StaticJiaYuanTalkVo* row : pool->GetStaticDataVo(a->huobanVo->templateId, b->huobanVo->templateId))
                talks.push_back(row);
        }
    }
    StartTalking();
    init = true;
}

void JiaYuanHeroTalkController::StartTalking() {
    // Set before the one-second delay, so that Update does not start a second chat in the
    // meantime.
    talking = true;
    plat::Random& random = plat::Random::Shared();
    // Half the draws choose a conversation; with no conversation available it is a solo line every
    // time.
    if (random.Below(2) == 0 && !talks.empty()) {
        nowTalkVo = talks[size_t(random.Below(int32_t(talks.size())))];
        After(TalkCall(), 1, gameObject());
    } else {
        After(SelfTalkCall(), 1, gameObject());
    }
}

void JiaYuanHeroTalkController::GiveUp() {
    talking = false;
    LastTalkTm = DataPool::ServerNow();
}

void JiaYuanHeroTalkController::Talk() {
    const int n = nowIndex;
    if (!nowTalkVo || n >= int(nowTalkVo->talks.size())) return;
    const int32_t speaker = n % 2 == 1 ? nowTalkVo->heroid2 : nowTalkVo->heroid1;
    JiaYuanHeroCell* found = nullptr;
    for (const auto& ref : heros)
        if (JiaYuanHeroCell* c = ref.Get(); c && c->staticHeroVo && c->staticHeroVo->templeteId == speaker) {
            found = c;
            break;
        }
    // The speaker may have left its cell since the conversation was chosen; the rest of the lines
    // are then dropped.
    if (!found) return GiveUp();
    const std::string& line = nowTalkVo->talks[size_t(n)];
    found->StartTalk(line);
    nowIndex = n + 1;
    // The next line comes one second after the bubble's reading time: 15 characters at speed 5
    // take 3 seconds, so it follows after 4. After the last line nothing is scheduled, and the
    // closing bubble ends the chat.
    if (nowIndex < int(nowTalkVo->talks.size())) After(TalkCall(), float(JiaYuanHeroCell::Characters(line)) / talkSpeed + 1, gameObject());
}

void JiaYuanHeroTalkController::SelfTalk() {
    std::vector<JiaYuanHeroCell*> holding;
    for (const auto& ref : heros)
        if (JiaYuanHeroCell* c = ref.Get(); c && c->huobanVo) holding.push_back(c);
    if (holding.empty()) return GiveUp();
    JiaYuanHeroCell* cell = holding[size_t(plat::Random::Shared().Below(int32_t(holding.size())))];
    // A hero without lines of its own says nothing; the chat ends so the next one can start.
    if (!cell->staticJiaYuanTalkSelfVo) return GiveUp();
    // talking is cleared when the cell closes its bubble, through the controller given to it by
    // CreateTalk; a cell without one would leave the flag set and Update idle.
    cell->StartSelfTalk();
}

void JiaYuanHeroTalkController::StopTalk() {
    if (TimeLine* t = TimeLine::GetInstance()) t->RemoveTimeEvent(TalkCall());
}

void JiaYuanHeroTalkController::Update() {
    // Nothing starts by itself before the first InitTalk has set init.
    if (init && !talking && DataPool::ServerNow() - LastTalkTm > kPause) InitTalk();
}

void JiaYuanHeroTalkController::OnDestroyed() {
    // Both keys are removed, as either call may be pending.
    if (TimeLine* t = TimeLine::GetInstance()) {
        t->RemoveTimeEvent(TalkCall());
        t->RemoveTimeEvent(SelfTalkCall());
    }
}
