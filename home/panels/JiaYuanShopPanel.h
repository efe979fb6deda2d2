#pragma once
#include <functional>

#include "core/BusListeners.h"
#include "platform/widgets/TweenPosition.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class SelectGroup;

// The home shop (1103: furniture by theme) and, opened in a visited home, the item shop (1149),
// whose rows can also put an item into that home. Three pieces to a row.
class JiaYuanShopPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanShopPanel)
    static constexpr const char* kBar = "UI/JiaYuanPanel/JiaYuanShopPanel/JiaYuanShopBar";
    static constexpr const char* kItemBar = "UI/JiaYuanPanel/JiaYuanShopPanel/JiaYuanShopItemBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    // Runs when the panel is destroyed (the visited home leaves decoration mode).
    void InitCb(std::function<void()> callback) { cb = std::move(callback); }
    void ShowView(const EventParam& = {});
    void ChangeSelect(int tab);
    void BtnClick(plat::GameObject* btn);
    void OnDrag(const EventParam& dragging);
    void Preview(const EventParam& argument);

    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::TweenPosition> tp;
    plat::Ref<plat::GameObject> btnShow, btnHide;
    bool ifScroll = false;
    std::function<void()> cb;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
