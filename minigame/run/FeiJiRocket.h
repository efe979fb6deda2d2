#pragma once
#include <memory>
#include <vector>

#include "core/BusListeners.h"
#include "minigame/run/FeiJiBattleRole.h"

namespace plat {
class GameObject;
class UISprite;
} // namespace plat
class FeiJiDragonEffect;

// The player's rocket. It does not move itself (the run sets its height and scale, the map its
// x); it owns its looks: flames by achievements and skin, boost effects, the shield pips and
// their turning ring, the blinking invulnerability overlay, the explosion and the fuel effect.
class FeiJiRocket : public FeiJiBattleRole {
public:
    PLAT_COMPONENT(FeiJiRocket)

    FeiJiRocket();
    ~FeiJiRocket() override;
    void Fields(plat::FieldVisitor& v) override;

    void OnStart() override;
    void FlyIntoScreen() override;
    void Init();
    void ChangeFire();
    void UpdateSkin(const EventParam& = {});
    void JiaSuBig(const EventParam& param) override;
    void UpdateRotation(float delta);
    void Damage(int index);
    void GetItem(int type);
    void Crash();
    void Revive();
    void DestroyThis();
    void UpdatePos(int) {}
    void UpdateFangHuZhao() {}
    void OnFrame();
    // The rocket's own picture, whose size steers and places effects.
    plat::UISprite* Sprite() const;

    plat::Ref<plat::GameObject> btmEftContainer, huoJianBaoZhaContainer;
    plat::Ref<plat::GameObject> leftEft0Container, rightEft0Container, rightEft1Container, leftEft1Container;
    plat::Ref<plat::GameObject> groupRocketEftContainer, itemEftContainer, fangHuZhaoContainer;
    plat::Ref<plat::UISprite> imgFHZ0, imgFHZ1, imgFHZ2, imgFHZ3, imgFHZ4;
    std::vector<plat::Ref<plat::UISprite>> allFHZs, FHZs;
    plat::Ref<plat::UISprite> imgWuDi, imgJiaSu;
    std::shared_ptr<FeiJiDragonEffect> weiyanEft;
    plat::ObjRef jiasuEft;
    std::shared_ptr<FeiJiDragonEffect> keliEft0, keliEft1, keliEft2, keliEft3, rocketEft;
    int rotateDelta = 0, rotatesDelta = 0;
    bool ifWuDiAn = false;
    int btmhuoyancolor = 0;
    float cebianhuoyanScale = 100;
    bool nofuel = false, ifCrash = false;
    float lastX = 0, lastY = 0, initRocketY = 0;

protected:
    void OnDestroyed() override;

private:
    void Flame(const char* name);
    void ShowPips();
    void DestroyEft(const EventParam& obj);
    CallFunction Step() { return CallFunction(this, &FeiJiRocket::OnFrame); }
    BusListeners listeners_;
};
