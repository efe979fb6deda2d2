#pragma once
#include "core/BusListeners.h"
#include "minigame/run/FeiJiBattleRole.h"
#include "startup/config/StaticFeiJiItemPool.h"

namespace plat {
class UISprite;
}

// A pickup: coins, fuel, a boost, a formation (laid out by the formation table), a magnet or
// an obstacles-to-gold charge. It falls like an obstacle, is pulled by a magnet, and is
// collected by coming close to the rocket below the top of the screen.
class FeiJiItem : public FeiJiBattleRole {
public:
    PLAT_COMPONENT(FeiJiItem)
    enum Type { Coins = 1, Fuel = 2, Boost = 3, Formation = 4, Magnet = 5, ToGold = 6 };

    void Fields(plat::FieldVisitor& v) override;

    void Create(int32_t id, float startX, float startY, float end);
    void MagnetStart(const EventParam& = {});
    void GetItem();
    void OnFrame();
    // The row an obstacle born inside a conversion window turns into (its param1 and param2
    // are replaced by the caller).
    static StaticFeiJiItemVo ConversionRow();

    void FlyIntoScreen() override;
    void FlyOutScreen() override;
    void DestroyRole(const EventParam& = {}) override;
    void ClearEvt() override;
    void PushResource() override;

    plat::Ref<plat::UISprite> icon;
    float speed = 0;
    int32_t end = 0;
    StaticFeiJiItemVo staticVo;
    bool magnet = false;

private:
    void CreateFormation();
    void Look(bool boosting);
    CallFunction Fall() { return CallFunction(this, &FeiJiItem::OnFrame); }
    BusListeners listeners_;
};
