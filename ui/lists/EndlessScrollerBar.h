#pragma once
#include <any>
#include <memory>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/Widget.h"
#include "ui/lists/EndlessScrollBarVo.h"

namespace plat {
class BoxCollider;
class UIDragScrollView;
} // namespace plat

// The base of every row of an endless list, on the root of the row template. A row class
// binds its record in Create and reacts to clicks in BtnClick; the list reuses row objects, so
// Create runs again each time an object shows another record.
class EndlessScrollerBar : public plat::Component {
public:
    PLAT_COMPONENT(EndlessScrollerBar)

    void Fields(plat::FieldVisitor& v) override;

    // The row's sizing widget: the same size as the template's root widget.
    plat::Ref<plat::Widget> widget;
    plat::Ref<plat::BoxCollider> boxCollider;
    std::vector<plat::Ref<plat::UIDragScrollView>> drags;
    // The record the row shows; inside Create still the one it showed before (none at first).
    std::shared_ptr<EndlessScrollBarVo> vo;
    int index = 0;
    float offset = 0;

    // Binds the record's data; `index` is already the new index.
    virtual void Create(const std::any& data);
    // Default: raises SCROLL_BAR_CLICK with the row's own scene object.
    virtual void BtnClick(plat::GameObject* goObj);
    void InitIndex(int i) { index = i; }

protected:
    // Hooks the row object's click to BtnClick (through the script patch lookup); a row class
    // that overrides it calls this first.
    void Start() override;
    void OnDestroyed() override {}
};
