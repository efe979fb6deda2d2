#pragma once
#include <memory>
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace plat {
class GameObject;
class TweenAlpha;
class UIPanel;
class UISprite;
class UITexture;
} // namespace plat
class FeiJiDragonEffect;
class FeiJiRocket;
struct StaticFeiJiChengJiuVo;

// The run's scrolling world: three tall background pictures that wrap (Map0..2 at the start,
// then Map3..Map10, Map1..), the layers holding every run object, the rocket's steering clamp,
// the 15-frame screen shake and the boost overlays.
class FeiJiBattleMap : public plat::Component {
public:
    PLAT_COMPONENT(FeiJiBattleMap)
    static constexpr int kShakeFrames = 15;

    FeiJiBattleMap();
    ~FeiJiBattleMap() override;
    void Fields(plat::FieldVisitor& v) override;

    void Create();
    void Show();
    void DestroyMap();
    void UpdateX(float delta);
    void ZhenPing();
    void UpdateSkin(const EventParam& = {});
    void JiaSuBig(const EventParam& param);
    void OnFrameUpdateX();
    void ZpLogic();
    // The last achievement row of a kind that `points` reach, walking the rows in file order.
    static const StaticFeiJiChengJiuVo* Reached(int32_t att, int32_t points);

    plat::Ref<plat::UIPanel> panel;
    plat::Ref<plat::GameObject> groupContainer, groupEftContainer, groupSceneContainer, groupStageContainer;
    plat::Ref<FeiJiRocket> rocket;
    plat::Ref<plat::UISprite> rocketSpr;
    plat::Ref<plat::UISprite> imgDongLi;
    plat::Ref<plat::UITexture> imgJiaSu;
    plat::Ref<plat::TweenAlpha> imgJiaSuTween;
    std::vector<plat::Ref<plat::UITexture>> maps;
    std::vector<plat::Vec3> mapOriginPos;
    std::shared_ptr<FeiJiDragonEffect> jiasuEft, jiasuBigEft;
    int32_t mapMoveSpeed = 1;
    int32_t nowMap = 1;
    std::vector<int32_t> zpArry{-4, 4, -6, 6, -8, 8, -8, 8, -6, 6, -4, 4, -2, 2, 0};
    int32_t zpIndex = 0;
    float bottomY = 0;

protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override;

private:
    float PanelHeight() const;
    void HideOverlay(const EventParam& = {});
    BusListeners listeners_;
};
