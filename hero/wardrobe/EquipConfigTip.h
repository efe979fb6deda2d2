#pragma once
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/UILabel.h"

// A short floating tip of the wardrobe: shown for one second, then tweened away.
class EquipConfigTip : public plat::Component {
public:
    PLAT_COMPONENT(EquipConfigTip)

    static constexpr float kShowSeconds = 1;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::string& desc);
    void Hide(const EventParam& = {});

    plat::Ref<plat::UILabel> txtDesc;
    plat::Ref<plat::Tween> tw;

protected:
    void Start() override;
    void OnDestroyed() override;
};
