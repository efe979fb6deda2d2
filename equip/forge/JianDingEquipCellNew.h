/*
 * Declares a button for one position that shows whether a piece waits there and hands taps to its
 * owner.
 */
#pragma once
#include <functional>
#include <memory>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

class EquipVo;

// One position button of the single-result appraisal screen.
class JianDingEquipCellNew : public plat::Component {
public:
    PLAT_COMPONENT(JianDingEquipCellNew)

    static constexpr float kMirrorX = -65;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(int wt, std::function<void(int)> callback);
    void Show(const EventParam& obj = {});
    void ClickBtn(plat::GameObject* btn);

    int wareType = 0;
    std::shared_ptr<EquipVo> equipVo;
    plat::Ref<plat::GameObject> groupActive;
    plat::Ref<plat::GameObject> groupStatic;
    plat::Ref<plat::GameObject> btnInfo;
    // Gets wareType on a tap outside btnInfo; while it is empty, such taps do nothing.
    std::function<void(int)> cb;

protected:
    void OnDestroyed() override;

private:
    // True once Start has added the listener that OnDestroyed must remove.
    bool listening_ = false;
};
