#pragma once
#include <any>
#include <string>

#include "minigame/run/FeiJiBattleRole.h"
#include "startup/config/StaticFeiJiEnemyPool.h"

namespace plat {
class TweenAlpha;
class UISprite;
class UITexture;
} // namespace plat

// Scenery that scrolls past without touching the rocket: a texture (icons naming "sceneItem")
// or a sprite, whose bottom edge is the object's position. Rows up to 115 fade out during a big
// boost and back in after it.
class FeiJiSceneItem : public FeiJiBattleRole {
public:
    PLAT_COMPONENT(FeiJiSceneItem)
    static constexpr int32_t kLastFading = 115;

    void Fields(plat::FieldVisitor& v) override;

    void Create(int32_t id, float startX, float startY, float end);
    void OnFrame();

    void FlyIntoScreen() override;
    void FlyOutScreen() override;
    void DestroyRole(const EventParam& = {}) override;
    void ClearEvt() override;
    void PushResource() override;
    void JiaSuBig(const EventParam& obj) override;

    plat::Ref<plat::UITexture> texItem;
    plat::Ref<plat::UISprite> sprItem;
    plat::Ref<plat::TweenAlpha> tAlpha;
    float speed = 0, end = 0, height = 0;
    StaticFeiJiEnemyVo staticVo;
    std::string imgPath;
    std::any texture;

private:
    bool Textured() const { return staticVo.icon.find("sceneItem") != std::string::npos; }
    void Fade(float from, float to);
    void Hide(const EventParam& = {});
    CallFunction Step() { return CallFunction(this, &FeiJiSceneItem::OnFrame); }
};
