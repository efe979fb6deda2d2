#pragma once
#include <optional>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "shop/tasks/EveryDayTaskVo.h"

struct StaticEveryDayTaskVo;

// One of the four reward chests over the task list: not yet earned, claimable or claimed. A
// chest the server no longer lists has been claimed.
class EverydayTaskBox : public plat::Component {
public:
    PLAT_COMPONENT(EverydayTaskBox)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticEveryDayTaskVo* row);
    void Show();
    void BtnClick(plat::GameObject* = nullptr);

    plat::Ref<plat::GameObject> weilingqu, kelingqu, yilingqu;
    const StaticEveryDayTaskVo* staticVo = nullptr;
    std::optional<EveryDayTaskVo> vo;

protected:
    void Start() override;

private:
    // A refusal of the claim lets its button take presses again.
    void OnResult(const EventParam&);

    BusListeners listeners_;
};
