#pragma once
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"

namespace plat {
class GameObject;
class TweenPosition;
class UILabel;
class UISprite;
class UIWidget;
} // namespace plat

// The run's heads-up display: a distance bar ending at the next box beyond the best distance,
// with markers for the best, the current distance and every unclaimed box on the way; a fuel
// gauge that blinks below 30 %; a speed needle and label that slide in at take-off.
class FeiJiBattleStateView : public plat::Component {
public:
    PLAT_COMPONENT(FeiJiBattleStateView)
    static constexpr const char* kBoxPath = "UI/FeiJi/FeiJiBattlePanel/Other/sprBaoXiang";

    void Fields(plat::FieldVisitor& v) override;

    void Init(float target, float maxFuel, float maxSpeed);
    void UpdateFuel(float fuel);
    void UpdateSpeed(float speed);
    void UpdateDistance(float distance);
    void UpdateBox(const EventParam& = {});
    void GameStart();
    void GameOver(const EventParam& = {});
    void OnFrame();
    // "123m" below 100000, "100km" from there on.
    static std::string DistanceText(float distance);

    plat::Ref<plat::UIWidget> TopContainer;
    plat::Ref<plat::UISprite> imgDi, imgDisBar, imgFuelBar, iconwk, imgSpeed;
    plat::Ref<plat::GameObject> SprNowDis, SprTarget, sprBaoXiang;
    plat::Ref<plat::UILabel> txtNowDis, txtTarget, txtMax, txtSpeed;
    plat::Ref<plat::TweenPosition> groupSpeedContainer;
    std::vector<plat::ObjRef> sprBaoXiangLst;
    float targetDistance = 0, maxDistance = 0, maxFuel = 0, nowFuel = 0, nowDistance = 0, maxSpeed = 0;
    bool ifAn = false;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    int BarWidth() const;
    void Slide(float fromX, float toX);
    BusListeners listeners_;
};
