/*
 * Plays the opening comic and moves the tutorial on when it ends. OnCreated hides both skeletons
 * and schedules OnShowAnim, which starts them; from then on the animation's events reach
 * State_Event, which plays a sound and sets the subtitle. Show starts the timer that closes the
 * panel through OnConfirm. OnDestroyed is the common end of every way of closing, and there the
 * sounds are released and step 2 is set.
 */
#include "campaign/guide/SiGePanel.h"

#include <cstring>

#include "campaign/guide/GuideManager.h"
#include "core/TimeLine.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/UIManager.h"

namespace {
// Pairs an animation event's name with its subtitle. The names must match the events in the
// skeleton data exactly.
struct Line {
    const char* event;
    const char* text;
};
// Trailing blanks belong to the texts.
constexpr Line kSubtitles[] = {
    {"woqu01", "我去……这……是哪？"},
    {"yi", "咦……？"},
    {"rexueqingnian", "我是个热血青年，朋友们都叫我中二沙雕。我喜欢COS勇者，为了正义而战，为了他人牺牲，多帅气。但……现实好像不需要我……唉…… "},
    {"renzmbuzai", "人怎么不在公司？！为什么不来上班？！ "},
    {"jintianzhoumo", "今天周末，我休息！ "},
    {"zhoumojiukeyi", "周末就可以不上班了吗？！ "},
    {"gongsishiwojia", "公司是我家，奋斗靠大家！！ "},
    {"996", "996是每个人的福报！福报！！  "},
    {"jintiangongzuo", "今天工作不努力， 明天努力找工作！"},
    {"buyaonijuede", "不要你觉得！我要我觉得！ "},
    {"niMUA", "……你MUA~~~死胖子，周末又又又来骚扰我！！ "},
    {"sipangzi", "死胖子！！你把女人当男人用，男人当奶牛用！公司是你家不是我家！！拿着你的福报自己享受去吧！！"},
    {"wocaicai", "我踩踩踩踩踩踩踩踩踩踩！！"},
    {"aaaa02", "啊啊啊啊啊啊啊啊~~~~~"},
};
} // namespace

// Searches the table from the top. An unknown name gives an empty string and not null, which
// State_Event relies on when it reads the first character.
const char* SiGePanel::Subtitle(const std::string& eventName) {
    for (const Line& l : kSubtitles)
        if (eventName == l.event) return l.text;
    return "";
}

void SiGePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("destroyTime", destroyTime);
    v.Field("eftParent", eftParent);
    v.Field("clipPath", clipPath);
    v.Field("txtSub", txtSub);
    v.Field("anim1", anim1);
    v.Field("anim2", anim2);
    v.Field("btnMask", btnMask);
}

void SiGePanel::OnCreated() {
    BasePanel::OnCreated();
    // Off at first, so a tap on the background can't close the comic until BtnClick has switched
    // it on.
    if (btnCloseBg) btnCloseBg->SetActive(false);
    BindClick(btnMask.Get(), "BtnClick", &SiGePanel::BtnClick);
    if (txtSub) txtSub->SetText("");
    if (plat::SkeletonPlayer* a = anim1.Get()) {
        // The listener holds a Ref and asks it on each event, so an event that comes after the
        // panel is gone does nothing.
        plat::Ref<SiGePanel> self(this);
        // Only anim1 is listened to; anim2 plays along without driving sound or text.
        a->AddEventListener([self](plat::TrackEntry& t, const plat::EventData& e) {
            if (SiGePanel* p = self.Get()) p->State_Event(t, e);
        }, plat::ObjRef(gameObject()));
    }
    // Hidden until OnShowAnim runs 0.1 later on the timeline and starts both together.
    for (auto* a : {anim1.Get(), anim2.Get()})
        if (a) a->gameObject()->SetActive(false);
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &SiGePanel::OnShowAnim), 0.1f, {}, plat::ObjRef(gameObject()));
}

void SiGePanel::Show() {
    BasePanel::Show();
    // Runs from Show, whereas the animations are scheduled from creation; destroyTime has to cover
    // their whole length.
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &SiGePanel::OnConfirm), destroyTime, {}, plat::ObjRef(gameObject()));
}

void SiGePanel::OnShowAnim(const EventParam&) {
    for (auto* a : {anim1.Get(), anim2.Get()})
        if (a) {
            a->gameObject()->SetActive(true);
            a->SetAnimation(0, "manhua", false);
        }
}

void SiGePanel::State_Event(plat::TrackEntry&, const plat::EventData& e) {
    // The event's name is also the sound's name under clipPath. Each clip obtained is remembered,
    // so that OnDestroyed can release it.
    if (AudioManager* audio = AudioManager::instance)
        if (plat::AudioSource* s = audio->PlayYinXiao(clipPath, e.name, true))
            if (auto clip = s->clipShared()) clips.push_back(std::move(clip));
    const char* line = Subtitle(e.name);
    // An event without a subtitle leaves the previous line standing.
    if (*line && txtSub) txtSub->SetText(line);
}

// The next tap on the background then closes the comic.
void SiGePanel::BtnClick(plat::GameObject*) {
    if (btnCloseBg) btnCloseBg->SetActive(true);
}

void SiGePanel::OnConfirm(const EventParam&) {
    // Takes the timer out first, so that a direct call to OnConfirm is not followed by a second
    // one from the timeline.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &SiGePanel::OnConfirm));
    if (UIManager::instance) UIManager::instance->Destroy(PANEL_ID::SiGePanel);
}

void SiGePanel::OnDestroyed() {
    // Drops by owner whatever is still waiting, such as the closing timer after an early tap.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    if (AudioManager::instance && !clips.empty()) AudioManager::instance->RemoveAudioClips(clips);
    // Set before ReportStep raises the step event, so listeners already see the flag.
    GuideManager::tipGuide = true;
    // Sets step 2 outright instead of adding one, so the outcome is the same whichever step the
    // role was on. The step left is sent to the server.
    GuideManager::ReportStep(2);
    BasePanel::OnDestroyed();
}
