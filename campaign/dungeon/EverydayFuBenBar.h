#pragma once
#include <functional>

#include "core/BusListeners.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
} // namespace plat

// What a dungeon row shows: its type and what to call when the open row is tapped.
struct EverydayFuBenBarData {
    int type = 0;
    std::function<void(int type)> callback;
};

// One daily dungeon in the list: its look, the attempts left (also the buy button) and, while it
// is closed, the day it opens.
class EverydayFuBenBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(EverydayFuBenBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show(const EventParam& param = {});
    void ClickBtn(plat::GameObject* button);
    void OnBuyConfirm(int count);
    void ShowLabelAndText(int t);

    plat::Ref<plat::UISprite> bgSprite;
    plat::Ref<plat::UILabel> txtFuBenName, kaifangwenzi, txtTime;
    plat::Ref<plat::UITexture> iconTexture;
    int type = 0;
    int buyTime = 0;
    bool ifOpen = false;
    std::function<void(int)> callback;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
