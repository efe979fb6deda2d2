#pragma once
#include "platform/widgets/UITexture.h"
#include "ui/lists/SelfScrollBar.h"

// A drag-list row showing one hero picture by its icon name.
class IconScrollCell : public SelfScrollBar {
public:
    PLAT_COMPONENT(IconScrollCell)

    void Fields(plat::FieldVisitor& v) override;
    // obj: the hero's icon name (text).
    void Create(const EventParam& obj) override;

    plat::Ref<plat::UITexture> icon;
};
