#pragma once
#include <deque>
#include <vector>

#include "pvp/planewar/season/WeiMianZhanChengHaoUpgradeInfo.h"
#include "ui/panels/BasePanel.h"

// The title level-up popup (panel 1186): the old badge and the new, one queued title per press.
class WeiMianZhanChengHaoUpgradePanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanChengHaoUpgradePanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const std::vector<WeiMianZhanChengHaoUpgradeInfo>& queue);
    // The next queued title; with none left the popup closes.
    void ShowNext(plat::GameObject* = nullptr);
    // The back key presses the close button: it does what a tap on that button does.
    void ClickCloseBg(plat::GameObject* goObj) override;

    plat::Ref<plat::GameObject> btnClose, tsChengHaoLast, tsChengHaoNow;
    std::deque<WeiMianZhanChengHaoUpgradeInfo> list;
};
