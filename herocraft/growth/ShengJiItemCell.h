#pragma once
#include <memory>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

struct PackageVo;

// A bag entry of experience items. Pressing picks one unit 0.2 s after the press, and while
// held more units ever faster (0.45 s, 0.40 s ... down to 0.05 s apart) until none is left.
// The count shown is what the entry still offers beside the selection.
class ShengJiItemCell : public plat::Component {
public:
    PLAT_COMPONENT(ShengJiItemCell)

    static constexpr float kFirstStep = 0.2f;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(std::shared_ptr<PackageVo> entry);
    // Redraws; the argument (a unit that came back) needs nothing more, since counts are derived.
    void Show(const EventParam& obj = {});
    void UpdateYiJian(const EventParam& obj = {}) { Show(obj); }
    void OnPress(bool down);
    void PressStep(const EventParam& = {});

    plat::Ref<plat::GameObject> container;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::GameObject> bgSelect;
    plat::Ref<plat::UILabel> txtNum;
    plat::Ref<plat::UISprite> imgBg;
    std::shared_ptr<PackageVo> packageVo;
    bool ifPress = false;
    float pressSpeed = 0;

protected:
    void OnDestroyed() override;
};
