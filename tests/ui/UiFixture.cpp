/*
 * Builds the panel templates the UI tests open, as JSON text stored under the path the manager's
 * table gives for an id. Tests call AddPanel before they create that panel.
 */
#include "UiFixture.h"

#include "platform/widgets/UIPanel.h"
#include "ui/panels/PanelTemplateTable.h"

UiTest::UiTest()
    : PanelSceneTest({.rootObject = false, .screenWidth = 1280, .screenHeight = 720}), events(*bus),
      timeLine(*delayedCalls) {}

std::string UiTest::PathOf(int id) const { return std::string(PanelTemplateTable::TablePath(id)); }

void UiTest::AddPanel(int id, bool tween, bool closeBg, const std::vector<int>& extraDepths) {
    const std::string name(PanelIdName(id));
    // The pieces must join into one valid list: Bg ends with a comma because Window always
    // follows, and each Sub panel brings its own leading comma. Depths {3, 5} give Sub0 at 3 and
    // Sub1 at 5.
    std::string children;
    if (closeBg)
        children += R"({ "name": "Bg", "layer": 20, "components": [ { "type": "UISprite", "width": 1280, "height": 720 },
            { "type": "BoxCollider", "size": [1280, 720, 0] } ] },)";
    children += R"({ "name": "Window", "components": [ { "type": "TweenScale", "from": [0.8, 0.8, 1], "to": [1, 1, 1],
        "duration": 0.2 } ] })";
    for (size_t i = 0; i < extraDepths.size(); ++i)
        children += R"(, { "name": "Sub)" + std::to_string(i) + R"(", "components": [ { "type": "UIPanel", "depth": )" +
                    std::to_string(extraDepths[i]) + " } ] }";
    // Window carries its TweenScale either way; `tween` only decides whether the BasePanel lists
    // it. Without a background btnCloseBg is null.
    files[PathOf(id)] = R"({ "format": 1, "root": { "name": ")" + name + R"(", "layer": 20, "components": [
        { "type": "UIPanel", "depth": 0 },
        { "type": "BasePanel", "panelIdString": ")" + name + R"(", "tweens": [)" +
                        (tween ? R"("Window:TweenScale")" : "") + R"(], "btnCloseBg": )" +
                        (closeBg ? R"("Bg")" : "null") + R"( } ],
        "children": [ )" + children + " ] } }";
}

// The object must carry a UIPanel itself; children are not searched.
int UiTest::RootDepth(plat::GameObject* go) const { return go->GetComponent<plat::UIPanel>()->depth(); }
