#pragma once
#include <cstdint>
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

class HeroVo;
struct StaticItemVo;

// One pill row of the pill panel: the owned pills of one primary attribute, the bonus so far
// against its cap, and use / use-as-many-as-fit / lock / reset.
class HeroDanYaoBar : public plat::Component {
public:
    PLAT_COMPONENT(HeroDanYaoBar)

    // Pill item types: strength, intelligence, agility, constitution, toughness.
    static constexpr int kFirstType = 21;
    static constexpr int kLastType = 25;

    // Pills a use-as-many-as-fit asks for: the tens of the cap not yet reached, no more than
    // are owned; 0 or less asks for none.
    static int32_t YiJianNum(int32_t maxValue, int32_t nowValue, int32_t owned);
    // The first item of that type in the item table (the pills are found by type, not id).
    static const StaticItemVo* PillItem(int itemType);
    // The attribute's name for the reset question; empty for other types.
    static std::string TypeName(int itemType);
    // The cap of a type from the pill row of that level and reincarnation count; 0 without a row.
    static int32_t Cap(int itemType, int32_t level);
    static int32_t Bonus(const HeroVo& hero, int itemType);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(int32_t heroIndex, int itemType);
    void Show(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::UISprite> progress;
    plat::Ref<plat::UILabel> txtProgress, txtName, txtNum;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::GameObject> btnUse, btnYiJian, btnSuo, btnJieSuo, btnReset, texiao;

    int32_t nowHeroIndex = 0;
    int itemType = 0;
    int32_t itemId = 0;
    int32_t maxValue = 0;
    int32_t nowValue = 0;
    // A use request is on its way; cleared by the next redraw (pd 1003 or pd 1025).
    bool click = false;

protected:
    void OnDestroyed() override;

private:
    HeroVo* Hero() const;
    int32_t Owned() const;
    bool Full() const { return maxValue <= 0 || nowValue >= maxValue; }
    void Use(int32_t n);
    void SendLock(int32_t heroIndex, bool wasLocked);
    bool started_ = false;
};
