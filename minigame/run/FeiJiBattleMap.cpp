/*
 * Runs the scene behind the flight: a column of background pictures that scrolls down with the
 * rocket's speed, the rocket's sideways movement, the screen shake and the boost effects.
 * OnCreated records the starting layout, Create restores it through Show and registers the frame
 * callback, and DestroyMap unregisters and restores it again. In between, OnFrameUpdateX moves the
 * pictures and sends each one that leaves the bottom back to the top with the next texture. Boosts
 * and achievement changes arrive as events, while UpdateX and ZhenPing are called directly.
 */
#include "minigame/run/FeiJiBattleMap.h"

#include <cmath>

#include "core/FrameCenterManager.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "minigame/run/FeiJiDragonEffect.h"
#include "minigame/run/FeiJiRocket.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticFeiJiChengJiuPool.h"

namespace {
constexpr float kPictureHeight = 1280;
// Number of the first texture a recycled picture gets. It fits a column of three, which Show fills
// with Map0 to Map2.
constexpr int kFirstPictures = 3;
constexpr int kLastMap = 10;
constexpr float kScreenHalf = 360;

void Fade(plat::TweenAlpha* fade, float from, float to) {
    if (!fade) return;
    fade->from = from;
    fade->to = to;
    fade->duration = 0.5f;
    // The reset follows the new from, to and duration, so the fade starts from the new values and
    // not from those of the last one.
    fade->ResetToBeginning();
    fade->PlayForward();
}
} // namespace

FeiJiBattleMap::FeiJiBattleMap() = default;
FeiJiBattleMap::~FeiJiBattleMap() = default;

void FeiJiBattleMap::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("panel", panel);
    v.Field("groupContainer", groupContainer);
    v.Field("groupEftContainer", groupEftContainer);
    v.Field("groupSceneContainer", groupSceneContainer);
    v.Field("groupStageContainer", groupStageContainer);
    v.Field("rocket", rocket);
    v.Field("imgDongLi", imgDongLi);
    v.Field("imgJiaSu", imgJiaSu);
    v.Field("imgJiaSuTween", imgJiaSuTween);
    v.Field("maps", maps);
    v.Field("mapMoveSpeed", mapMoveSpeed);
}

float FeiJiBattleMap::PanelHeight() const {
    const plat::UIPanel* p = panel.Get();
    // The clip region's w is its height; without a panel or a positive height, one picture's
    // height stands in.
    return p && p->baseClipRegion().w > 0 ? p->baseClipRegion().w : kPictureHeight;
}

void FeiJiBattleMap::OnCreated() {
    mapOriginPos.clear();
    // Taken before any scrolling, since Show returns the pictures to these places. An empty slot
    // still gets an entry, so that both lists share the same indices.
    for (const auto& m : maps) mapOriginPos.push_back(m ? m->gameObject()->localPosition() : plat::Vec3{});
    // The height below which a picture is recycled. A 1280 high panel gives -640 - 1280 = -1920.
    bottomY = -0.5f * PanelHeight() - kPictureHeight;
}

void FeiJiBattleMap::Start() {
    if (FeiJiRocket* r = rocket.Get()) rocketSpr = r->Sprite();
    listeners_.Add(GameEventTypeDefine::FeiJiUpdateRole, CallBackFunctionWithObject(this, &FeiJiBattleMap::UpdateSkin));
    listeners_.Add(GameEventTypeDefine::FeiJiJiaSuBig, CallBackFunctionWithObject(this, &FeiJiBattleMap::JiaSuBig));
}

void FeiJiBattleMap::Create() {
    Show();
    if (FrameCenterManager::instance)
        FrameCenterManager::instance->AddListener(plat::ObjRef(gameObject()), CallFunction(this, &FeiJiBattleMap::OnFrameUpdateX));
    if (plat::UITexture* overlay = imgJiaSu.Get()) overlay->SetHeight(int(PanelHeight()));
    if (FeiJiRocket* r = rocket.Get()) r->gameObject()->SetLocalScale({1, 1, 1});
    if (plat::UISprite* pad = imgDongLi.Get()) pad->gameObject()->SetActive(true);
    UpdateSkin();
}

void FeiJiBattleMap::Show() {
    for (size_t i = 0; i < maps.size(); ++i) {
        plat::UITexture* tex = maps[i].Get();
        if (!tex) continue;
        tex->SetTexture("FeiJi/PicRes/Map/Map" + std::to_string(i));
        if (i < mapOriginPos.size()) tex->gameObject()->SetLocalPosition(mapOriginPos[i]);
    }
    // Starts the texture sequence over, so a new run shows the same scenery as the first.
    nowMap = kFirstPictures;
    if (plat::GameObject* g = groupContainer.Get()) g->SetLocalPosition({0, 0, 0});
    if (plat::GameObject* g = groupSceneContainer.Get()) g->SetLocalPosition({0, 0, 0});
    if (plat::UISprite* pad = imgDongLi.Get()) pad->gameObject()->SetActive(true);
}

void FeiJiBattleMap::DestroyMap() {
    // Drops the delayed calls this object owns, such as a pending HideOverlay, so none fires after
    // the run has ended.
    if (TimeLine* line = TimeLine::GetInstance()) line->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    if (FrameCenterManager::instance)
        FrameCenterManager::instance->RemoveListener(plat::ObjRef(gameObject()), CallFunction(this, &FeiJiBattleMap::OnFrameUpdateX));
    Show();
}

void FeiJiBattleMap::OnFrameUpdateX() {
    const FeiJiBattlePanel* run = FeiJiBattlePanel::instance;
    const plat::Runtime* rt = gameObject()->runtime();
    if (!run || !rt) return;
    const float dt = float(rt->clock().deltaTime);
    if (run->addSpeedExTime > 0) {
        // Made once and kept while the extra speed time lasts; the branch below ends it on the
        // first frame after the time runs out.
        if (!jiasuEft && groupEftContainer) {
            jiasuEft = FeiJiDragonEffect::Create("FeiJi/Effect/suduxian", groupEftContainer.Get(), {0, 0, 0}, 0);
            jiasuEft->SetEffectScale(200, 200);
        }
    } else if (jiasuEft) {
        jiasuEft->Destroy();
        jiasuEft.reset();
    }
    // Scaled by frame time, so the speed does not depend on the frame rate. A mapMoveSpeed of 400,
    // a frame of 0.02 s and a rocketFlySpeed of 8 give -400 * 0.02 * 8 * 0.125 = -8 units.
    const float dy = -float(mapMoveSpeed) * dt * run->rocketFlySpeed * 0.125f;
    for (const auto& m : maps) {
        plat::UITexture* tex = m.Get();
        if (!tex) continue;
        plat::GameObject* go = tex->gameObject();
        float y = go->localPosition().y + dy;
        if (y < bottomY) {
            // Moves up by the whole column instead of to a fixed place, which keeps the overshoot
            // and so the spacing. With three pictures, -1925 becomes -1925 + 3840 = 1915.
            y += kPictureHeight * float(maps.size());
            // The first recycled picture takes the pad off the screen; it stays hidden until Show
            // or Create brings it back.
            if (plat::UISprite* pad = imgDongLi.Get()) pad->gameObject()->SetActive(false);
            tex->SetTexture("FeiJi/PicRes/Map/Map" + std::to_string(nowMap));
            // After Map10 the sequence goes back to Map1, so Map0 appears only at the start of a
            // run.
            nowMap = nowMap >= kLastMap ? 1 : nowMap + 1;
        }
        go->SetLocalPosition({0, y, 0});
    }
}

void FeiJiBattleMap::UpdateX(float delta) {
    FeiJiRocket* r = rocket.Get();
    if (!r) return;
    // The rotation gets the full delta, even when the edge below cuts the movement short.
    r->UpdateRotation(-delta);
    // rocketSpr is filled in Start; before that the rocket is asked directly.
    const plat::UISprite* spr = rocketSpr.Get() ? rocketSpr.Get() : r->Sprite();
    // A quarter of the sprite's width is kept inside the edge. The division is on integers, so a
    // width of 130 gives 32.
    const float w = float((spr ? spr->width() : 0) / 4);
    plat::GameObject* go = r->gameObject();
    const plat::Vec3 at = go->localPosition();
    float x = at.x + delta;
    // With w 32 the rocket stays within -328 and 328: at 320 with a delta of 20, 320 + 32 + 20 is
    // over 360, so x becomes 328.
    if (at.x + w + delta > kScreenHalf) x = kScreenHalf - w;
    else if (at.x - w + delta < -kScreenHalf) x = w - kScreenHalf;
    go->SetLocalPosition({x, at.y, 0});
}

void FeiJiBattleMap::ZhenPing() {
    // A shake that is under way is left to finish, not restarted.
    if (zpIndex != 0 || !FrameCenterManager::instance) return;
    FrameCenterManager::instance->AddListener(plat::ObjRef(gameObject()), CallFunction(this, &FeiJiBattleMap::ZpLogic));
}

void FeiJiBattleMap::ZpLogic() {
    // Past the last entry the index returns to 0, which lets ZhenPing start again, and the
    // callback takes itself off.
    if (zpIndex >= int32_t(zpArry.size())) {
        zpIndex = 0;
        if (FrameCenterManager::instance)
            FrameCenterManager::instance->RemoveListener(plat::ObjRef(gameObject()), CallFunction(this, &FeiJiBattleMap::ZpLogic));
        return;
    }
    const plat::Vec3 at = gameObject()->localPosition();
    // Each call puts one entry straight into x and keeps y. Nothing resets x afterwards, so the
    // last entry decides where the map rests.
    gameObject()->SetLocalPosition({float(zpArry[size_t(zpIndex)]), at.y, 0});
    ++zpIndex;
}

const StaticFeiJiChengJiuVo* FeiJiBattleMap::Reached(int32_t att, int32_t points) {
    const StaticDataPool* t = StaticDataPool::instance;
    if (!t || !t->staticFeiJiChengJiuPool) return nullptr;
    const StaticFeiJiChengJiuVo* reached = nullptr;
    for (const StaticFeiJiChengJiuVo* row : t->staticFeiJiChengJiuPool->GetStaticDatas(att)) {
        // Stopping at the first row out of reach relies on the rows coming in rising order of
        // chengjiu. For rows at 10, 50 and 100, 60 points give the row at 50; 5 points give null.
        if (points < row->chengjiu) break;
        reached = row;
    }
    return reached;
}

void FeiJiBattleMap::UpdateSkin(const EventParam&) {
    plat::UISprite* pad = imgDongLi.Get();
    if (!pad) return;
    const int32_t points = FeiJiDataPool::instance ? FeiJiDataPool::instance->feiJiroleVo.chengjiu : 0;
    const StaticFeiJiChengJiuVo* row = Reached(2, points);
    // The name is a copy, so cutting "_png" below leaves the table row as it is: "dongli3_png"
    // becomes "dongli3". Below the first row the pad shows "dongli1".
    std::string name = row ? row->icon2 : "dongli1";
    if (const size_t at = name.find("_png"); at != std::string::npos) name.erase(at, 4);
    pad->SetSpriteName(name);
}

void FeiJiBattleMap::JiaSuBig(const EventParam& param) {
    // The event must carry a plain bool; any other content is ignored.
    const bool* on = std::any_cast<bool>(&param);
    if (!on) return;
    plat::TweenAlpha* fade = imgJiaSuTween.Get();
    plat::UITexture* overlay = imgJiaSu.Get();
    if (fade) fade->ResetToBeginning();
    if (*on) {
        if (overlay) {
            overlay->gameObject()->SetActive(true);
            // Made transparent as it is switched on, so the overlay does not flash before the fade
            // begins.
            overlay->SetAlpha(0);
        }
        Fade(fade, 0, 1);
        // A repeated switch-on keeps the running effect, so there is never a second one over it.
        if (!jiasuBigEft) jiasuBigEft = FeiJiDragonEffect::Create("FeiJi/Effect/DaJiaSu/guangxian", gameObject(), {0, 0, 0}, 0);
    } else {
        Fade(fade, 1, 0);
        // The delay equals the duration set in Fade, so the overlay is switched off only when it
        // has faded out. Change the two together.
        if (TimeLine* line = TimeLine::GetInstance())
            line->AddTimeEvent(TimeLineCall(this, &FeiJiBattleMap::HideOverlay), 0.5f, {}, plat::ObjRef(gameObject()));
        if (jiasuBigEft) {
            jiasuBigEft->Destroy();
            jiasuBigEft.reset();
        }
    }
}

void FeiJiBattleMap::HideOverlay(const EventParam&) {
    if (plat::UITexture* overlay = imgJiaSu.Get()) overlay->gameObject()->SetActive(false);
}

void FeiJiBattleMap::OnDestroyed() {
    // The time line and the frame centre hold callbacks into this object, so both are cleared here
    // before it goes, whether or not DestroyMap ran first.
    if (TimeLine* line = TimeLine::GetInstance()) line->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    if (FrameCenterManager::instance) {
        FrameCenterManager::instance->RemoveListener(plat::ObjRef(gameObject()), CallFunction(this, &FeiJiBattleMap::OnFrameUpdateX));
        FrameCenterManager::instance->RemoveListener(plat::ObjRef(gameObject()), CallFunction(this, &FeiJiBattleMap::ZpLogic));
    }
    listeners_.RemoveAll();
}
