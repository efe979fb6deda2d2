#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

// The main screen's floating list of finished refining slots, read from the hub's copy of them
// (the refining feature keeps it); a tap opens the refining screen.
class LianZhiIconTip : public plat::Component {
public:
    PLAT_COMPONENT(LianZhiIconTip)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;

    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* = nullptr);

    std::vector<plat::Ref<plat::GameObject>> cells, trans;
    std::vector<plat::Ref<plat::UISprite>> icons;
    std::vector<plat::Ref<plat::UILabel>> txtNums;

private:
    BusListeners listeners_;
};
