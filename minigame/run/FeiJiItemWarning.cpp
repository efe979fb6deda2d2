/*
 * Keeps an icon level with an approaching pickup until that pickup comes down, disappears or the
 * run ends. Follow registers a frame callback and a game-over listener; both routes end in
 * DestroyRes, which removes them and returns the icon to the pool.
 */
#include "minigame/run/FeiJiItemWarning.h"

#include <algorithm>

#include "core/FrameCenterManager.h"
#include "core/GameEventTypeDefine.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "minigame/run/FeiJiBattleRole.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "startup/ActivePool.h"
#include "startup/config/StaticFeiJiItemPool.h"

void FeiJiItemWarning::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("icon", icon);
}

void FeiJiItemWarning::Follow(const std::string& sprite, FeiJiBattleRole* role) {
    item = role;
    if (plat::UISprite* s = icon.Get()) s->SetSpriteName(sprite);
    if (FrameCenterManager::instance)
        FrameCenterManager::instance->AddListener(plat::ObjRef(gameObject()), CallFunction(this, &FeiJiItemWarning::OnFrame));
    listeners_.Add(GameEventTypeDefine::FeiJiBattleGameOver, CallBackFunctionWithObject(this, &FeiJiItemWarning::DestroyRes));
}

void FeiJiItemWarning::Create(const StaticFeiJiItemVo& row, FeiJiBattleRole* role) { Follow(row.icon, role); }

void FeiJiItemWarning::CreateEnemy(const StaticFeiJiItemVo&, FeiJiBattleRole* enemy) { Follow("", enemy); }

void FeiJiItemWarning::OnFrame() {
    const FeiJiBattleRole* role = item.Get();
    const plat::GameObject* followed = role ? role->gameObject() : nullptr;
    // A pickup handed back before it came down (collected by a magnet, the run over) takes
    // its warning with it.
    if (!followed || !followed->activeInHierarchy() || followed->localPosition().y <= kShowAbove) {
        DestroyRes();
        return;
    }
    const plat::Vec3 at = gameObject()->localPosition();
    // The icon stays within 360 of the centre, so a pickup at x 500 is announced at 360; its own
    // height is kept.
    gameObject()->SetLocalPosition({std::clamp(followed->localPosition().x, -360.f, 360.f), at.y, at.z});
}

void FeiJiItemWarning::Stop() {
    if (FrameCenterManager::instance)
        FrameCenterManager::instance->RemoveListener(plat::ObjRef(gameObject()), CallFunction(this, &FeiJiItemWarning::OnFrame));
    listeners_.RemoveAll();
}

void FeiJiItemWarning::DestroyRes(const EventParam&) {
    Stop();
    item = {};
    // An icon that is already inactive is not put into the pool a second time.
    if (gameObject()->activeSelf() && ActivePool::instance) ActivePool::instance->PutRes(FeiJiBattlePanel::kWarningPath, gameObject());
}

// An object being destroyed must not go back to the pool, so only the callbacks are removed.
void FeiJiItemWarning::OnDestroyed() { Stop(); }
