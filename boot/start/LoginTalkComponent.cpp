/*
 * Runs the talking hero as a small state machine. Init picks the config row, creates the figure
 * and allows taps; before it, BtnClick returns at once because there is no row. BtnClick starts a
 * line, Update types it out, and OnTimeLine ends it and allows the next tap. A voiced line is
 * ended by a TimeLine event, a silent one by Update, with audioPlaying telling the two apart.
 * LateUpdate keeps the bubble at the hero's bone meanwhile.
 */
#include "boot/start/LoginTalkComponent.h"

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "core/localStorage.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/text/Utf.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UILabel.h"
#include "startup/config/StaticDataPool.h"
#include "ui/widgets/BindTap.h"

#include <charconv>

namespace {
constexpr const char* kIndexKey = "loginTalkIndex";
constexpr const char* kTalkBone = "talk";

int StoredIndex() {
    const std::string text = localStorage::getItem(kIndexKey);
    int index = 0;
    if (text.empty()) return 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
    // The whole text must be a number: for "3x" from_chars stops at the x, having already put 3
    // into index, so the fallback returns 0 explicitly.
    if (ec != std::errc() || end != text.data() + text.size()) {
        plat::Log::Error("loginTalkIndex \"" + text + "\" is no number; starting at the first hero");
        return 0;
    }
    return index;
}
} // namespace

void LoginTalkComponent::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("tsHero", tsHero);
    v.Field("btnHero", btnHero);
    v.Field("txtDesc", txtDesc);
    v.Field("groupDesc", groupDesc);
}

std::string LoginTalkComponent::HeroTemplateOf(const std::string& icon) {
    return "SpineHerosBig/Spine GameObject (" + icon + ")";
}

void LoginTalkComponent::Start() {
    if (btnHero) {
        BindTap(this, btnHero.Get(), "BtnClick", &LoginTalkComponent::BtnClick);
    }
    if (EventCenter::instance) {
        EventCenter::instance->AddListener(GameEventTypeDefine::LoginTalkFirst,
                                           CallBackFunctionWithObject(this, &LoginTalkComponent::LoginTalkFirst));
        listening_ = true;
    }
    if (groupDesc) {
        groupDesc->ResetToBeginning();
        groupDesc->SetEnabled(false);
    }
}

void LoginTalkComponent::OnDestroyed() {
    // A voiced line may still have its event pending, which would otherwise call into a destroyed
    // component. TimeLineCall is built from the same object and method as in BtnClick to name that
    // event.
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->RemoveTimeEvent(TimeLineCall(this, &LoginTalkComponent::OnTimeLine));
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(GameEventTypeDefine::LoginTalkFirst,
                                              CallBackFunctionWithObject(this, &LoginTalkComponent::LoginTalkFirst));
    listening_ = false;
}

void LoginTalkComponent::Init() {
    clickable = true;
    int index = StoredIndex();
    const StaticLoginTalkPool* pool = StaticDataPool::instance ? StaticDataPool::instance->staticLoginTalkPool.get() : nullptr;
    const StaticLoginTalkVo* row = pool ? pool->GetStaticDataVoByIndex(index) : nullptr;
    localStorage::setItem(kIndexKey, std::to_string(index + 1));
    // An index without a row falls back to the row with id 0, which is a lookup by id and not by
    // position.
    if (!row && pool) row = pool->GetStaticDataVoById(0);
    if (!row) {
        // Nothing to show: the hero stays away and taps do nothing.
        plat::Log::Error("Config/LoginTalk: no row at index " + std::to_string(index) + " and no row with id 0");
        clickable = false;
        return;
    }
    staticVo = *row;
    // The first line is random and later ones follow in order. An empty list skips the draw, as
    // there is no number below 0 to pick.
    nowTalk = staticVo->talks.empty() ? 0 : plat::Random::Shared().Below(int(staticVo->talks.size()));

    if (tsHero) {
        if (plat::GameObject* hero = Tools::CreateSceneObject(HeroTemplateOf(staticVo->icon), tsHero.Get(),
                                                              plat::Vec3(0, 0, 0), plat::Vec3::One())) {
            if (auto* player = hero->GetComponentInChildren<plat::SkeletonPlayer>()) {
                anim = player;
                player->SetAnimation(0, "animation", true);
                // Remembered once, so that LateUpdate can leave early for a figure without this
                // bone.
                hasBone = player->FindBone(kTalkBone) != nullptr;
            }
        } else {
            plat::Log::Error("Login hero " + HeroTemplateOf(staticVo->icon) + " missing");
        }
    }

    const bool mirror = staticVo->talkMirror;
    // A mirrored bubble opens to an x scale of -1. The label gets -1 as well, so inside that
    // bubble the two flips multiply to +1 and the letters read normally; its x position moves from
    // 11 to 275 to suit.
    if (groupDesc) groupDesc->to = mirror ? plat::Vec3(-1, 1, 1) : plat::Vec3(1, 1, 1);
    if (txtDesc) {
        txtDesc->gameObject()->SetLocalScale(mirror ? plat::Vec3(-1, 1, 1) : plat::Vec3(1, 1, 1));
        txtDesc->gameObject()->SetLocalPosition(mirror ? plat::Vec3(275, 117, 1) : plat::Vec3(11, 117, 1));
    }
}

void LoginTalkComponent::BtnClick(plat::GameObject*) {
    if (!clickable || !staticVo || staticVo->talks.empty()) return;
    // Taps stay blocked until OnTimeLine, so a running line is not restarted halfway.
    clickable = false;
    // Once the hero has spoken, by tap or by event, a later LoginTalkFirst event does nothing.
    firstTalk = false;
    talking = true;
    if (groupDesc) groupDesc->PlayForward();
    nowWordIndex = 0;
    if (nowTalk < 0 || nowTalk >= int(staticVo->talks.size())) nowTalk = 0;
    nowStr = staticVo->talks[size_t(nowTalk)];
    if (txtDesc) txtDesc->SetText("");

    if (nowTalk < int(staticVo->audios.size()) && !staticVo->audios[size_t(nowTalk)].empty()) {
        plat::AudioSource* source = AudioManager::instance
                                        ? AudioManager::instance->PlayYinXiao("LoginTalk/", staticVo->audios[size_t(nowTalk)], true)
                                        : nullptr;
        const plat::AudioClip* clip = source ? source->clip() : nullptr;
        // Without a clip the time follows the typewriter: 4 frames a character at 0.25 characters
        // a frame, plus 4 * 60, at 60 frames a second. A line of 20 UTF-16 units gets (80 + 240) /
        // 60, about 5.3 seconds.
        const float delay = clip ? clip->length
                                 : float(4 * plat::Utf::Utf16Length(nowStr) + 4 * kHoldFrames) / 60.0f;
        if (TimeLine* tl = TimeLine::GetInstance())
            tl->AddTimeEvent(TimeLineCall(this, &LoginTalkComponent::OnTimeLine), delay, {}, gameObject());
        // Keeps Update from ending the line once the text is typed; the time event does it
        // instead.
        audioPlaying = true;
    }
    nowTalk += 1;
    if (nowTalk == int(staticVo->talks.size())) nowTalk = 0;
}

void LoginTalkComponent::Update() {
    if (!talking) return;
    const float length = float(plat::Utf::Utf16Length(nowStr));
    if (nowWordIndex < length + kHoldFrames) {
        // The extra 1 lets the index reach the full length, so the last character is shown. A line
        // of 10 is typed while the index is below 11 and then stands until it reaches 70, 280
        // frames after the start.
        if (nowWordIndex < length + 1 && txtDesc)
            txtDesc->SetText(plat::Utf::Utf16Substring(nowStr, 0, size_t(nowWordIndex)));
        nowWordIndex += kCharsPerFrame;
    } else if (!audioPlaying) {
        OnTimeLine({});
    }
}

void LoginTalkComponent::LateUpdate() {
    plat::SkeletonPlayer* player = anim.Get();
    if (!hasBone || !player || !groupDesc || !tsHero) return;
    // The bone's world position is computed here from the current pose; reading it without this
    // call could place the bubble by an older one.
    player->UpdateWorldTransform();
    const plat::Bone* bone = player->FindBone(kTalkBone);
    if (!bone) return;
    const plat::Vec3 base = tsHero->localPosition();
    // Bone units become UI units by the factor 110, with x negated: a bone at (1, 2) moves the
    // bubble by (-110, 220) from tsHero's position.
    groupDesc->gameObject()->SetLocalPosition(
        base + plat::Vec3(-kBoneScale * bone->worldX, kBoneScale * bone->worldY, 0));
}

void LoginTalkComponent::OnTimeLine(const EventParam&) {
    clickable = true;
    talking = false;
    audioPlaying = false;
    if (groupDesc) groupDesc->PlayReverse();
}

void LoginTalkComponent::LoginTalkFirst(const EventParam&) {
    // BtnClick ignores its argument, so this works without a hero button too.
    if (firstTalk) BtnClick(btnHero.Get());
}
