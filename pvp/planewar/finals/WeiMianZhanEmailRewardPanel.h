#pragma once
#include <string>
#include <vector>

#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class BattleResultBar;

// The rewards of a claimed support mail (panel 1181): the mail's text and the claimed items,
// one entry per item kind.
class WeiMianZhanEmailRewardPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanEmailRewardPanel)

    void Fields(plat::FieldVisitor& v) override;
    void SuperAwake() override;
    void Start() override;
    void Create(const std::string& desc);
    // "type|id|count" items joined by "#", merged: diamonds (3) and blood essence (19) by
    // type whatever their id, every other item by type and id. Items of fewer than three
    // parts are skipped; a merged entry keeps the place of its first item.
    static std::vector<std::string> Merge(const std::string& rewards);

    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<BattleResultBar> battleResultBar;
};
