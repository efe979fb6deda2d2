#pragma once
#include "ui/lists/SelfScrollBar.h"

namespace plat {
class UILabel;
} // namespace plat

// A drag-list cell for trying the list out: it shows its record's text.
class ViewBarTest : public SelfScrollBar {
public:
    PLAT_COMPONENT(ViewBarTest)

    void Fields(plat::FieldVisitor& v) override;
    // Records are texts (or numbers, shown in decimal); anything else is logged and shown empty.
    void Create(const EventParam& obj) override;
    void Remove() override {}

    plat::Ref<plat::UILabel> txt;
};
