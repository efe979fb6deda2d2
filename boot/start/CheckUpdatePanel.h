#pragma once
#include <optional>
#include <string>
#include <utility>

#include "ui/panels/BasePanel.h"

// The package-too-old prompt (panel 1071): its one button hands the player to the place where
// the newer package can be had; the prompt stays open.
class CheckUpdatePanel : public BasePanel {
public:
    PLAT_COMPONENT(CheckUpdatePanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void BtnClick(plat::GameObject* btn);

    // The native request and its text for this build, or none where the build has no store.
    static std::optional<std::pair<std::string, std::string>> StoreRequest();

    plat::Ref<plat::GameObject> btnOK;
};
