#pragma once
#include <vector>

#include "core/CallBack.h"
#include "herocraft/growth/ShengJiSelectHero.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

class HeroVo;

// The star-up page of the growth screen: five heroes of the grown hero's star give it one more
// (request 108), up to 6 stars; its second button opens the one-click star-up (393).
class HeroShengXingPanel : public plat::Component {
public:
    PLAT_COMPONENT(HeroShengXingPanel)

    static constexpr int kLimit = 5;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ChangePage(HeroVo* hero, CallBackFunctionWithInt obj);
    void ChangeHero(HeroVo* hero, CallBackFunctionWithInt obj);
    void ShowView(const EventParam& = {});
    void SelectHero(const EventParam& = {});
    void LianHuaSucccess(const EventParam& obj);
    void OnPnClose(const EventParam& obj);
    void BtnClick(plat::GameObject* btn);
    void ConfirmOk();
    // One-click star-up opens after the stage 9-200 or the first reincarnation.
    static bool YiJianUnlocked();

    plat::Ref<plat::GameObject> btnShengJi, btnYiJianShengXing;
    std::vector<plat::Ref<ShengJiSelectHero>> cells;
    plat::Ref<plat::GameObject> objCells, objManXing;
    plat::Ref<plat::UILabel> txtGouLiang;

    HeroVo* nowHero = nullptr;
    bool ifRareS = false;
    bool showEft = false;
    CallBackFunctionWithInt cb;

protected:
    void OnDestroyed() override;

private:
    HeroVo* Hero() const;
    void Send(bool withEffect);
    bool started_ = false;
};
