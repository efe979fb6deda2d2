/*
 * Checks that a UIEffectQueue places its renderer's material just above the draw call of the
 * widget on the same object. Two sprites with different atlases give the panel two draw calls;
 * numbering the panels and then stepping one frame lets the queue copy its value from the second.
 */
#include "UiFixture.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/UIEffectQueue.h"

TEST_F(UiTest, EffectQueueFollowsItsWidgetsDrawCallOnce) {
    plat::GameObject* panelGo = runtime().Create("FxPanel", center);
    panelGo->AddComponent<plat::UIPanel>();
    plat::GameObject* back = runtime().Create("Back", panelGo);
    back->AddComponent<plat::UISprite>()->SetAtlas("A");
    plat::GameObject* fx = runtime().Create("Fx", panelGo);
    auto* sprite = fx->AddComponent<plat::UISprite>();
    sprite->SetAtlas("B");
    // Depth 1 puts this sprite after Back, so its draw call is calls[1].
    sprite->SetDepth(1);
    auto material = std::make_shared<plat::Material>("fx");
    fx->AddComponent<plat::Renderer>()->SetSharedMaterials({material});
    auto* queue = fx->AddComponent<UIEffectQueue>();
    queue->rendererOffset = 2;
    queue->runOnce = true;

    // Draw calls need their queue numbers before the step, as the effect takes its own from them.
    plat::UIPanel::NumberAll(runtime());
    Step();
    const auto& calls = panelGo->GetComponent<plat::UIPanel>()->drawCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(material->renderQueue, calls[1].renderQueue + 2);
    // With runOnce the component switches itself off after the first successful pass.
    EXPECT_FALSE(queue->enabled());
}
