#pragma once
#include <string>

#include "platform/runtime/Component.h"

namespace plat {
class UILabel;
}

// The banner that announces the emperor coming online.
class LoginDaHuangDiEft : public plat::Component {
public:
    PLAT_COMPONENT(LoginDaHuangDiEft)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::string& roleName);

    plat::Ref<plat::UILabel> txtName;
};
