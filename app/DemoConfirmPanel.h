#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Object.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/UILabel.h"

namespace plat {
class Runtime;
}

// The start scene of the desktop host until the game's own start-up takes over: a confirm
// dialog that opens with tweens; OK and Cancel log the choice, show it in the status line and
// close the dialog.
class DemoConfirmPanel : public plat::Component {
public:
    PLAT_COMPONENT(DemoConfirmPanel)

    static constexpr const char* kSceneName = "DemoScene";
    static constexpr const char* kTemplate = "UI/DemoConfirm";

    plat::Ref<plat::GameObject> window;
    plat::Ref<plat::UILabel> txtStatus;
    std::vector<plat::Ref<plat::Tween>> tweens; // played forward to open, backward to close

    void Fields(plat::FieldVisitor& v) override;
    void ClickOK();
    void ClickCancel();

    // Registers the demo's components and handler methods.
    static void Register();
    // Builds the demo scene: the UI camera, the UI root and the dialog from its template in
    // `shippedFolder`.
    static void Build(plat::Runtime& rt, const std::string& shippedFolder);

private:
    void Close(const std::string& choice);
};
