#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class WeiMianZhanXuanBaVSBar;

// Today's warriors of the player's own plane; asks for the state and follows it.
class WeiMianZhanXuanBaVSPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanXuanBaVSPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;
    void ShowView(const EventParam& = {});

    std::vector<plat::Ref<WeiMianZhanXuanBaVSBar>> bars;
    plat::Ref<plat::UILabel> txtZhenYing;

private:
    BusListeners listeners_;
};
