/*
 * Builds the scene object by object in code, adding each component as soon as its object exists.
 */
#include "app/PreviewScene.h"

#include "core/GameMain.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "ui/panels/UIManager.h"

void PreviewScene::Build(plat::Runtime& rt) {
    rt.Create("GameMain")->AddComponent<GameMain>();
    rt.Create("UICamera")->AddComponent<plat::UICamera>();
    plat::GameObject* root = rt.Create("UIRoot");
    root->SetLayer(plat::UICamera::kEventLayer);
    root->AddComponent<plat::UIPanel>();
    UIManager* ui = root->AddComponent<UIManager>();
    // TipsWatch looks for tips under center, and under the manager's own object when center is
    // null.
    ui->center = rt.Create("Center", root);
}
