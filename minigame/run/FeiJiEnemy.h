#pragma once
#include <memory>

#include "minigame/run/FeiJiBattleRole.h"
#include "startup/config/StaticFeiJiEnemyPool.h"

namespace plat {
class GameObject;
class UISprite;
} // namespace plat
class FeiJiDragonEffect;

// An obstacle: falls at its row's speed times the scroll speed and drifts sideways. Struck by a
// hit zone it costs fuel and speed, spends a shield, or bursts into coins when the rocket is
// protected; then it spins away off the screen. Inside an obstacles-to-gold window it turns
// into a pickup.
class FeiJiEnemy : public FeiJiBattleRole {
public:
    PLAT_COMPONENT(FeiJiEnemy)
    static constexpr const char* kAnimRoot = "FeiJi/Anim/SceneItemAnim/";

    FeiJiEnemy();
    ~FeiJiEnemy() override;
    void Fields(plat::FieldVisitor& v) override;

    void Create(int32_t id, float startX, float startY, float end);
    void TriggerObject(int index);
    void Damage(int index);
    void Crash();
    void OnFrame();
    void FrameDie();

    void FlyIntoScreen() override;
    void FlyOutScreen() override;
    void DestroyRole(const EventParam& = {}) override;
    void ClearEvt() override;
    void DestroyAnim() override;
    void PushResource() override;
    void ChangeItem(const EventParam& obj) override;

    bool isTrigger = false;
    plat::Ref<plat::UISprite> icon;
    plat::Ref<plat::GameObject> groupAnimContainer;
    float speed = 0, end = 0;
    std::shared_ptr<FeiJiDragonEffect> anim;
    StaticFeiJiEnemyVo staticVo;
    int index = 0;
    bool ifLeft = false;

private:
    void ShowIcon();
    CallFunction Fall() { return CallFunction(this, &FeiJiEnemy::OnFrame); }
    CallFunction Die() { return CallFunction(this, &FeiJiEnemy::FrameDie); }
};
