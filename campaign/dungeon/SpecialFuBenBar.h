#pragma once
#include <functional>

#include "core/BusListeners.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
class DropItem;
struct StaticSpecialFubenVo;

struct SpecialFuBenBarData {
    int type = 0;
    std::function<void(int type)> callback;
};

// One special dungeon in the list: its theme rule, attempts (also the buy button), next reward,
// line-up and theme-heroes buttons; locked types are drawn black.
class SpecialFuBenBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(SpecialFuBenBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show(const EventParam& param = {});
    void BtnClick(plat::GameObject* button) override;
    void OnBuyConfirm(int count);

    plat::Ref<plat::UISprite> bg;
    plat::Ref<plat::UILabel> txtFuBenName, imgXianZhi, txtTime;
    plat::Ref<DropItem> dropItem;
    plat::Ref<plat::GameObject> btnBuZhen, btnInfo;
    int type = 0;
    int buyTime = 0;
    int sysId = 0;
    std::function<void(int)> callback;
    const StaticSpecialFubenVo* staticFuBenVo = nullptr;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
