/*
 * Sends pooled coins along position tweens to a target and runs one callback on the first landing.
 * Start fills the flight and launches it; each tween's finish handler then leads to onComplete,
 * which hides the coin and returns it to the pool.
 */
#include "minigame/run/FeiJiFlyEffect.h"

#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UISprite.h"
#include "startup/ActivePool.h"

std::shared_ptr<FeiJiFlyEffect> FeiJiFlyEffect::Start(plat::GameObject* parent, int num, const std::string& path,
                                                      float totalTime, plat::Vec3 from, plat::Vec3 to, float scaleX,
                                                      float scaleY, std::function<void()> cb) {
    auto flight = std::make_shared<FeiJiFlyEffect>();
    flight->container = parent;
    flight->num = num;
    flight->path = path;
    flight->totalTime = totalTime;
    flight->from = from;
    flight->to = to;
    flight->cb = std::move(cb);
    flight->Fly(scaleX, scaleY);
    return flight;
}

void FeiJiFlyEffect::Fly(float scaleX, float scaleY) {
    // If no coin can be obtained, no tween is set up and the callback does not run.
    if (!ActivePool::instance || !container) return;
    plat::Random& random = plat::Random::Shared();
    for (int i = 0; i < num; ++i) {
        plat::GameObject* coin = ActivePool::instance->GetRes(path, container, from, {1, 1, 1});
        if (!coin) continue;
        if (auto* spr = coin->GetComponentInChildren<plat::UISprite>(true)) spr->SetDepth(30 + i);
        // Each coin starts near the one before it: the offsets add up.
        from.x += std::floor(random.Value() * 20) - 10;
        // Offsets are whole numbers: a random 0.73 gives floor(14.6) - 10 = 4.
        from.y += std::floor(random.Value() * 20) - 10;
        coin->SetLocalPosition(from);
        // z kept at 1: a flat coin needs no depth, and a zero scale would make its matrix singular.
        coin->SetLocalScale({scaleX, scaleY, 1});
        plat::TweenPosition* tween = coin->GetComponent<plat::TweenPosition>();
        if (!tween) tween = coin->AddComponent<plat::TweenPosition>();
        tween->ResetToBeginning();
        tween->from = from;
        tween->to = to;
        tween->duration = totalTime;
        // Coins leave 0.05 apart, so with a duration of 1 the third one lands at 1.1.
        tween->delay = 0.05f * float(i);
        std::shared_ptr<FeiJiFlyEffect> self = shared_from_this();
        plat::ObjRef coinRef(coin);
        // The handler holds the flight alive through self, but the coin only by reference, which
        // onComplete checks for null.
        tween->SetOnFinished([self, coinRef] { self->onComplete(static_cast<plat::GameObject*>(coinRef.Get())); }, coinRef);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void FeiJiFlyEffect::onComplete(plat::GameObject* coin) {
    if (!coin) return;
    coin->SetActive(false);
    if (!ifCall) {
        // The flag is set before the call, so later coins only go back to the pool.
        ifCall = true;
        if (cb) cb();
    }
    if (ActivePool::instance) ActivePool::instance->PutRes(path, coin);
}
