#pragma once
#include "platform/widgets/UILabel.h"
#include "ui/lists/EndlessScrollerBar.h"

// A row of the street list; a tap picks its street.
class JiaYuanStreetNameBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(JiaYuanStreetNameBar)
    static constexpr const char* kTemplate = "UI/JiaYuanPanel/JiaYuanStreetPanel/JiaYuanStreetNameBar";

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    // Raises the list click with the street's id.
    void BtnClick(plat::GameObject* goObj) override;

    plat::Ref<plat::UILabel> txtName;
    int id = 0;
};
