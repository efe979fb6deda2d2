#pragma once
#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"

struct PackageVo;

// A selected-item slot. Pressing gives one unit back 0.2 s after the press, then faster while
// held; the last unit takes the item out of the selection.
class ShengJiSelectItem : public plat::Component {
public:
    PLAT_COMPONENT(ShengJiSelectItem)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void CreateItem(PackageVo* entry, bool showEft);
    void Show();
    void ShowEft() {}
    void OnPress(bool down);
    void PressStep(const EventParam& = {});

    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UILabel> txtNum;
    plat::Ref<plat::GameObject> bg;
    PackageVo* packageVo = nullptr; // a selection entry
    bool showEft = false;
    bool ifPress = false;
    float pressSpeed = 0;
};
