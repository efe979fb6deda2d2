/*
 * Runs one reusable piece of scenery from creation to return into the pools. Create fills it from
 * a table row, borrows its image, places it and registers the frame step, which lowers it until it
 * has left the screen and then hands it to the run. DestroyRole gives image and object back and
 * cancels whatever could still call the item. A big boost fades the item out and hides it, and the
 * end of the boost brings it back.
 */
#include "minigame/run/FeiJiSceneItem.h"

#include "core/AssetSource.h"
#include "core/TimeLine.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "minigame/run/ObjectPool.h"
#include "platform/bundle/Asset.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/ActivePool.h"
#include "startup/config/StaticDataPool.h"

void FeiJiSceneItem::Fields(plat::FieldVisitor& v) {
    FeiJiBattleRole::Fields(v);
    v.Field("texItem", texItem);
    v.Field("sprItem", sprItem);
}

// Starts by hiding both widgets, because a reused object may come with the other kind showing. An
// unknown id gives a default row, whose values then drive the rest.
void FeiJiSceneItem::Create(int32_t id, float startX, float startY, float endY) {
    if (plat::UITexture* t = texItem.Get()) t->gameObject()->SetActive(false);
    if (plat::UISprite* s = sprItem.Get()) s->gameObject()->SetActive(false);
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticFeiJiEnemyVo* row = tables && tables->staticFeiJiEnemyPool ? tables->staticFeiJiEnemyPool->GetStaticDataVo(id) : nullptr;
    staticVo = row ? *row : StaticFeiJiEnemyVo{};
    plat::Widget* shown = nullptr;
    // Textured reads staticVo.icon, so the row has to be stored before this point.
    if (Textured()) {
        imgPath = "FeiJi/PicRes/SceneItem/" + staticVo.icon;
        texture = ObjectPool::instance ? ObjectPool::instance->GetImage(imgPath) : std::any{};
        const auto* asset = std::any_cast<AssetSource::AssetPtr>(&texture);
        const bool isTexture = asset && *asset && (*asset)->kind == plat::AssetKind::Texture;
        if (plat::UITexture* t = texItem.Get()) {
            // A missing asset or one of another kind sets an empty path, so no picture of an
            // earlier use remains.
            t->SetTexture(isTexture ? imgPath : std::string());
            shown = t;
        }
    } else if (plat::UISprite* s = sprItem.Get()) {
        s->SetSpriteName(staticVo.icon);
        s->MakePixelPerfect();
        shown = s;
    }
    height = 0;
    if (shown) {
        shown->gameObject()->SetActive(true);
        // Widgets keep their own alpha, so the fade is the shown widget's.
        tAlpha = shown->gameObject()->GetComponent<plat::TweenAlpha>();
        height = float(shown->height());
        shown->gameObject()->SetLocalPosition({0, height * 0.5f, 0});
    }
    gameObject()->SetLocalPosition({startX, startY, 0});
    speed = staticVo.speed;
    // The position is the bottom edge, so the limit lies one height lower to let the top edge pass
    // endY as well: with endY -600 and height 200 the item ends at -800.
    end = endY - height;
    FlyIntoScreen();
    const FeiJiBattlePanel* run = FeiJiBattlePanel::instance;
    // Brings a new item into line with the boost in force. Outside a boost this also reactivates a
    // reused object that Hide had switched off, and fades it in.
    JiaSuBig(run && run->ifaddSpeedBig);
}

void FeiJiSceneItem::FlyIntoScreen() { AddFrame(Step()); }

void FeiJiSceneItem::FlyOutScreen() {
    if (FeiJiBattlePanel* run = FeiJiBattlePanel::instance) run->DestroyRole(this);
}

void FeiJiSceneItem::OnFrame() {
    const FeiJiBattlePanel* run = FeiJiBattlePanel::instance;
    if (!run) return;
    plat::GameObject* go = gameObject();
    plat::Vec3 at = go->localPosition();
    // Speed 100 at a rocket speed of 2 and a frame time of 0.02 lowers the item by 4 units.
    at.y -= FrameDt() * speed * run->rocketFlySpeed;
    go->SetLocalPosition(at);
    // Stays the last step, since the run may put the item away during this call.
    if (at.y <= end) FlyOutScreen();
}

void FeiJiSceneItem::Fade(float from, float to) {
    plat::TweenAlpha* fade = tAlpha.Get();
    if (!fade) return;
    fade->from = from;
    fade->to = to;
    // Must match the delay before Hide in JiaSuBig; a shorter delay there would cut the fade off.
    fade->duration = 0.5f;
    fade->ResetToBeginning();
    fade->PlayForward();
}

void FeiJiSceneItem::JiaSuBig(const EventParam& obj) {
    const bool* on = std::any_cast<bool>(&obj);
    if (!on || staticVo.id > kLastFading) return;
    if (plat::TweenAlpha* fade = tAlpha.Get()) fade->ResetToBeginning();
    if (*on) {
        Fade(1, 0);
        if (TimeLine* line = TimeLine::GetInstance())
            line->AddTimeEvent(TimeLineCall(this, &FeiJiSceneItem::Hide), 0.5f, {}, plat::ObjRef(gameObject()));
    } else {
        // The object has to be active again before its tween can be seen playing.
        gameObject()->SetActive(true);
        Fade(0, 1);
    }
}

void FeiJiSceneItem::Hide(const EventParam&) { gameObject()->SetActive(false); }

void FeiJiSceneItem::DestroyRole(const EventParam&) {
    if (plat::UITexture* t = texItem.Get()) t->gameObject()->SetActive(false);
    if (plat::UISprite* s = sprItem.Get()) s->gameObject()->SetActive(false);
    PushResource();
    ClearEvt();
}

// Needs staticVo and imgPath as Create left them: they decide whether an image goes back and under
// which key. The item then drops its own hold on the image.
void FeiJiSceneItem::PushResource() {
    if (Textured() && ObjectPool::instance) ObjectPool::instance->PushImage(imgPath, texture);
    texture.reset();
    if (ActivePool::instance) ActivePool::instance->PutRes(FeiJiBattlePanel::kSceneItemPath, gameObject());
}

// Finds the timed events by the same owner that JiaSuBig registered, so a late Hide cannot strike
// the object in its next use.
void FeiJiSceneItem::ClearEvt() {
    if (TimeLine* line = TimeLine::GetInstance()) line->RemoveTimeEventByOwner(plat::ObjRef(gameObject()));
    RemoveFrame(Step());
}
