/*
 * Builds the JSON template of a stub panel, registering the component type that the template
 * names.
 */
#include "support/ArgsStubPanel.h"

#include "platform/templates/ComponentRegistry.h"
#include "ui/panels/PANEL_ID.h"

namespace testsupport {

std::string ArgsStubPanelTemplate(int panelId, bool tween) {
    plat::ComponentRegistry::Global().Register<ArgsStubPanel>();
    const std::string name(PanelIdName(panelId));
    // The id's name goes in twice, and useTween is written only to turn the tween off.
    return R"({ "format": 1, "root": { "name": ")" + name + R"(", "layer": 20, "components": [
        { "type": "UIPanel", "depth": 0 }, { "type": "ArgsStubPanel", "panelIdString": ")" + name + R"(")" +
           (tween ? "" : R"(, "useTween": false)") + " } ] } }";
}

} // namespace testsupport
