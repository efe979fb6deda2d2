#pragma once
#include <optional>
#include <vector>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"

namespace plat {
class UILabel;
}
class DropItem;
struct StaticActiveVo;

// One cumulative-recharge reward: its amount, the player's total against it and its claim; a
// cell without a row shows as locked.
class LeiChongCell : public plat::Component {
public:
    PLAT_COMPONENT(LeiChongCell)
    static constexpr int kTierClaims = 15;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticActiveVo* row);
    void Show();
    void BtnClick(plat::GameObject* button);

    plat::Ref<plat::GameObject> imgBg, imgMask, btnLingqu, btnYiLingQu, imgTip;
    plat::Ref<plat::UILabel> imgDangwei, txtTarget, txtNow;
    std::vector<plat::Ref<DropItem>> drops;
    const StaticActiveVo* staticVo = nullptr;

protected:
    void Start() override;

private:
    // A refusal of the claim lets its button take presses again.
    void OnResult(const EventParam&);

    std::optional<plat::Color> bgColour_;
    BusListeners listeners_;
};
