/*
 * Loops a model through its clips with two fields: when nowType and needType differ, Update takes
 * over needType, restarts the timer and fades to the matching clip. When waitTime has run out it
 * only sets needType, so the fade itself follows on the next Update. The keys fade clips directly
 * and leave both fields alone, so the loop carries on at its own pace.
 */
#include "preview/TestChangeAnimation.h"

#include <charconv>

#include "platform/render/ClipAnimation.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

namespace {
const char* const kTypeNames[] = {"NONE", "IDLE", "WALK", "RUN", "ATTACK", "EFFECT", "QINA"};
const int kTypeValues[] = {0, 1, 2, 3, 4, 5, 6};
// Names and values pair up by position, and the 7 has to match the length of both arrays.
const plat::EnumInfo kTypeEnum{kTypeNames, kTypeValues, 7};

// The clip of a type; nullptr for the types that change nothing.
const char* ClipOf(ANIMATION_TYPE type) {
    switch (type) {
    case ANIMATION_TYPE::WALK: return "walk";
    case ANIMATION_TYPE::RUN: return "run";
    case ANIMATION_TYPE::QINA: return "qinna_a";
    default: return nullptr;
    }
}

std::string SecondsText(float seconds) {
    char buf[32];
    // to_chars writes no terminating zero, so the string must end at r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, seconds);
    return std::string(buf, r.ptr);
}

float Now() { return plat::Runtime::Current() ? static_cast<float>(plat::Runtime::Current()->clock().time) : 0.0f; }
} // namespace

void TestChangeAnimation::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("nowType", nowType, kTypeEnum);
    v.Field("needType", needType, kTypeEnum);
    v.Field("waitTime", waitTime);
    v.Field("lastTime", lastTime);
}

plat::ClipAnimation* TestChangeAnimation::Anim() const {
    return gameObject() ? gameObject()->GetComponentInChildren<plat::ClipAnimation>() : nullptr;
}

void TestChangeAnimation::Start() {
    plat::ClipAnimation* anim = Anim();
    if (!anim) {
        plat::Log::Error("TestChangeAnimation: no clip animation on " + gameObject()->name());
        return;
    }
    for (const auto& clip : anim->clips()) plat::Log::Info(clip.name + ":" + SecondsText(clip.length));
    anim->CrossFade("walk");
    nowType = ANIMATION_TYPE::WALK;
}

void TestChangeAnimation::Update() {
    plat::ClipAnimation* anim = Anim();
    plat::Runtime* rt = plat::Runtime::Current();
    if (!anim || !rt) return;
    const plat::Input& input = rt->input();
    if (input.KeyReleased("a")) {
        anim->CrossFade("run");
    } else if (input.KeyReleased("s")) {
        anim->CrossFade("walk");
    } else if (input.KeyReleased("w")) {
        anim->CrossFade("qinna_a");
    }

    // With the default needType of RUN, the walk begun in Start gives way to run on the first
    // Update. This fade comes after the key checks, so in a shared frame it is the later request.
    if (nowType != needType) {
        nowType = needType;
        lastTime = Now();
        if (const char* clip = ClipOf(nowType)) anim->CrossFade(clip);
    }
    if (Now() - lastTime > waitTime) {
        switch (nowType) {
        case ANIMATION_TYPE::WALK: needType = ANIMATION_TYPE::QINA; break;
        case ANIMATION_TYPE::QINA: needType = ANIMATION_TYPE::RUN; break;
        case ANIMATION_TYPE::RUN: needType = ANIMATION_TYPE::WALK; break;
        // NONE, IDLE, ATTACK and EFFECT have no successor: the loop rests there until needType is
        // changed from elsewhere.
        default: break;
        }
    }
}
