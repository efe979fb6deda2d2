#pragma once
#include <vector>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

// A second look of a friend row, kept for templates that use it; it has no behaviour.
class JiaYuanFriendCell : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(JiaYuanFriendCell)

    void Fields(plat::FieldVisitor& v) override;

    plat::Ref<plat::UITexture> imgHead;
    plat::Ref<plat::UILabel> txtName, txtLevel;
    std::vector<plat::Ref<plat::GameObject>> stars;
    plat::Ref<plat::GameObject> btnBaiFang;
};
