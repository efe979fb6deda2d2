#pragma once
#include <string>

#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// The device's description of store orders paid but not credited (5002), shown and copied to the
// clipboard for customer service; the client does not read it.
class CheckPaymentPanel : public BasePanel {
public:
    PLAT_COMPONENT(CheckPaymentPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::string& jsonStr);

    plat::Ref<plat::UILabel> txtInfo;
};
