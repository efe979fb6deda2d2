#pragma once
#include "core/BusListeners.h"
#include "platform/widgets/TweenAlpha.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class SpineHeroView;

// The revival (294): one fallen roster hero is chosen and brought back; the server's answer
// wakes its figure, and the panel fades out.
class YuanZhengRevivePanel : public BasePanel {
public:
    PLAT_COMPONENT(YuanZhengRevivePanel)
    static constexpr const char* kBar = "UI/YuanZhengPanel/YuanZhengReviveHeroBar";
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    using BasePanel::Show;
    void Show(const EventParam&);
    void SelectHero(int32_t index);
    void BtnClick(plat::GameObject* go);
    // Lower health first, so fallen heroes head the list.
    static int Sort(int32_t i1, int32_t i2);
    void OnRevive(const EventParam&);

    // Class-wide, shared with the rows; reset when the panel opens.
    static int32_t selectIndex;
    static bool Reviving;

    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::GameObject> btnRevive, heroGroup;
    plat::Ref<SpineHeroView> heroView;
    plat::Ref<plat::TweenAlpha> ta;

protected:
    void OnDestroyed() override;

private:
    void OnRefused(const EventParam&);
    void OnRevive1();
    void OnRevive2();
    BusListeners listeners_;
    bool answerDue_ = false; // the revival request is out and neither answered nor refused yet
};
