#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}
class EndlessScrollView;
class ZhanChangShopCell;

// The battlefield coin shop (375): the coins, the featured offers and the rest in rows of three.
// Stock, counts and balance are the server's; a purchase shows when its messages arrive.
class ZhanChangShopPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhanChangShopPanel)
    static constexpr const char* kBar = "UI/ZhanChangPanel/ZhanChangShopPanel/ZhanChangShopBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView(const EventParam& = {});

    plat::Ref<plat::UILabel> txtchuanQiBi;
    std::vector<plat::Ref<ZhanChangShopCell>> tuiJianCells;
    plat::Ref<EndlessScrollView> scrollView;
    std::vector<int> tempLst;
    bool ifScrolled = false;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
