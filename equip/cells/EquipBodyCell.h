#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Hook.h"

#include "core/CallBack.h"
#include "equip/model/EquipHeroSource.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class EquipVo;
struct StaticEquipVo;

// One body slot of the hero screen's equipment tab: the worn piece with its frame and levels,
// the empty-slot label, the strengthen red dot, the off-hand lock behind a two-handed weapon,
// and the flight of a wardrobe piece back to the wardrobe when another piece replaces it.
class EquipBodyCell : public plat::Component {
public:
    PLAT_COMPONENT(EquipBodyCell)

    // The hero screen owns the wardrobe button the icons fly to; it fills this when it registers.
    struct Hooks {
        Hook<void(EquipBodyCell& cell, const std::string& texture)> fly;
    };
    static Hooks hooks;

    void Fields(plat::FieldVisitor& v) override;

    void Create(std::shared_ptr<EquipVo> vo, std::optional<EquipHeroSource::Hero> hero, bool ifShowFly);
    void Lock(bool iflock);
    void SetPos(int p) { pos = p; }
    void Show();
    void UpdateRedPoint();
    void ShowEft(const EventParam& obj);
    void ClickBtn(plat::GameObject* btn);

    plat::Ref<plat::UITexture> skillIcon;
    plat::Ref<plat::UISprite> txtWare;
    plat::Ref<plat::UILabel> txtName, txtLevel, txtZhuangDeng;
    int pos = 0;
    plat::Ref<plat::GameObject> objFuShouSuo, redPoint;
    plat::Ref<plat::UISprite> bg;
    plat::Ref<plat::UITexture> imgZhuanSheng;

    std::optional<EquipHeroSource::Hero> nowHero;
    const StaticEquipVo* staticEquipVo = nullptr;
    std::shared_ptr<EquipVo> equipVo;
    std::string lastEquipSourse;
    bool ifEquipInConfig = false;
    int lastIndex = 0;
    bool firstInit = true;
    bool ifShowFly = true;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void PlayFly();
    bool listening = false;
};
