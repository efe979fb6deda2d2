#pragma once
#include <vector>

#include "core/CallBack.h"
#include "herocraft/growth/ShengJiSelectHero.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

class HeroVo;

// The rank-up page of the growth screen: one other copy of the grown hero's template gives it
// one more rank (request 107), up to rank 6.
class HeroPinJiePanel : public plat::Component {
public:
    PLAT_COMPONENT(HeroPinJiePanel)

    static constexpr int kLimit = 1;
    static constexpr int kMaxJie = 6;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ChangePage(HeroVo* hero, CallBackFunctionWithInt obj);
    void ChangeHero(HeroVo* hero, CallBackFunctionWithInt obj);
    void SelectHero(const EventParam& = {});
    void LianHuaSucccess(const EventParam& obj);
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnShengJi;
    std::vector<plat::Ref<ShengJiSelectHero>> cells;
    plat::Ref<plat::GameObject> objCellsJie, objManJie;

    HeroVo* nowHero = nullptr;
    bool showEft = false;
    CallBackFunctionWithInt cb;

protected:
    void OnDestroyed() override;

private:
    HeroVo* Hero() const;
    bool started_ = false;
};
