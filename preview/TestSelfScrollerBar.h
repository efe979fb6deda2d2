#pragma once
#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollerBar.h"

// A row of the endless-list preview: shows its number.
class TestSelfScrollerBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(TestSelfScrollerBar)

    void Fields(plat::FieldVisitor& v) override;

    plat::Ref<plat::UILabel> txt;

    void Create(const std::any& data) override;
};
