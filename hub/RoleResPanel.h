#pragma once
#include <cstdint>
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
class UIPanel;
class UISprite;
class UITexture;
} // namespace plat
class HeroStarComponent;

// The bar at the top of the main screen and of several full screens: level, head icon with the
// rebirth effect, experience, diamonds, gold, blood essence and line-up power, and the buttons
// of the daily hub, gold purchase, recharge and settings. It keeps clear of the screen notch.
class RoleResPanel : public plat::Component {
public:
    PLAT_COMPONENT(RoleResPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void UpdateInfo(const EventParam& = {});
    void UpdateZhanLi(const EventParam& = {});
    void UpdateRiChangPt(const EventParam& = {});
    void OnNotichChange(const EventParam& obj);
    void NotchFit();
    void BtnClick(plat::GameObject* obj);

    plat::Ref<plat::UIPanel> panel;
    plat::Ref<plat::UILabel> txtLevel, txtRmb, txtGold, txtXueJing, txtZhanLi;
    plat::Ref<plat::UITexture> headIcon;
    plat::Ref<plat::GameObject> transHeadEffect;
    plat::Ref<plat::GameObject> btnAddGold, btnAddRmb, btnRiChang, riChangPt;
    plat::Ref<plat::GameObject> notchField;
    plat::Ref<plat::UISprite> imgExp;
    plat::Ref<HeroStarComponent> heroStarComponent; // the rebirth badge
    int32_t lastHeadId = 0;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void MoveNotch(float h);
    bool listening_ = false;
};
