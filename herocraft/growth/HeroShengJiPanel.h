/*
 * Declares the level-up page as a component that keeps the hero being grown, the widgets of both
 * sub-tabs and the flags behind its questions together in one object. The shown sub-tab is held as
 * a number in nowType, which starts at 1, the item tab. Several handlers take a defaulted
 * EventParam, so the same method can serve as an event listener and be called directly for a
 * redraw.
 */
#pragma once
#include <vector>

#include "core/CallBack.h"
#include "herocraft/growth/ShengJiSelectHero.h"
#include "herocraft/growth/ShengJiSelectItem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectGroup.h"

// A forward declaration is enough because this header only handles HeroVo through pointers.
class HeroVo;

// The level-up page of the growth screen: experience items (sub-tab 1, request 258) or
// material heroes (sub-tab 2, request 110), with the preview of levels bought, the overflow and
// rarity questions, and the auto-fill button.
class HeroShengJiPanel : public plat::Component {
public:
    PLAT_COMPONENT(HeroShengJiPanel)

    static constexpr int kLimit = 6;
    static constexpr const char* kItemBarPath = "UI/HeroPanel/shengjiPanel/ShengJiItemBar";
    static constexpr int kItemRows = 4;
    static constexpr int kExpItemType = 14;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ChangePage(HeroVo* hero, CallBackFunctionWithInt obj);
    void ChangeHero(HeroVo* hero, plat::GameObject* scroll, CallBackFunctionWithInt obj);
    void ResetItem();
    void ChangeSelect(int page);
    void ShowView();
    void ShowItem(const EventParam& = {});
    void SelectHero(const EventParam& = {});
    void UpdateItem(const EventParam& obj = {});
    void LianHuaSucccess(const EventParam& obj);
    void OnRoleHeroInfo(const EventParam& obj);
    void OnClick(plat::GameObject* btn);
    void ConfirmOk();
    void ConfirmYiChu();
    void ConfirmItem();

    plat::Ref<plat::GameObject> btnFangRu, btnShengJi;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::GameObject> groupItem, groupHero;
    std::vector<plat::Ref<ShengJiSelectHero>> cells;
    std::vector<plat::Ref<ShengJiSelectItem>> items;
    plat::Ref<EndlessScrollView> itemscroller;
    plat::Ref<plat::UISprite> progress, progressPre;
    plat::Ref<plat::UILabel> txtProgress, txtExp, txtAddLevel;

    int nowType = 1;
    // A raw pointer that starts null and keeps no hero alive, unlike the Ref members around it.
    HeroVo* nowHero = nullptr;
    int maxFangRuLevel = 0;
    bool yichu = false;
    bool ifRareS = false;
    int lastSelect = 0;
    plat::Ref<plat::GameObject> scrollHero;
    CallBackFunctionWithInt cb;

protected:
    void OnDestroyed() override;

private:
    HeroVo* Hero() const;
    bool Shown() const;
    // Total experience of the selected heroes plus the hero's own, and the levels it buys.
    int64_t HeroTotal(int* levels) const;
    // Takes 64-bit experience, matching what HeroTotal returns, so a large sum is not cut down on
    // the way to the bar.
    void SetBar(const plat::Ref<plat::UISprite>& bar, int64_t exp) const;
    void ShowAddLevel(int levels);
    void FangRu();
    bool started_ = false;
};
