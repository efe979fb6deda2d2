/*
 * Declares the season-list row and the Args its Create expects: a season number and the function a
 * click calls with it.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

// One past season of the hall of fame's season list.
class WeiMianZhanMingRenTangHistoryBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(WeiMianZhanMingRenTangHistoryBar)
    struct Args {
        int32_t ind = 0;
        std::function<void(int32_t)> cb;
    };

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* obj) override;

    // Taken from Args, or 0 when Create was given another type.
    int32_t ind = 0;
    std::function<void(int32_t)> cb;
    plat::Ref<plat::UILabel> txtTitle, txtTime;
};
