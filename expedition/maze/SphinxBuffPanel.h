/*
 * Declares the riddle's result panel, whose widgets are bound by name in Fields before Draw fills
 * them. The inherited Create supplies the node, and Draw picks the reward, effect or hero widgets
 * by the event's type.
 */
#pragma once
#include "expedition/maze/MazeDialog.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"

class DropItem;
class YuanZhengHeroSimpleCell;

// The Sphinx result (292): the reward, the effect, or the companion struck.
class SphinxBuffPanel : public MazeDialog {
public:
    PLAT_COMPONENT(SphinxBuffPanel)
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Draw() override;
    void BtnClose(plat::GameObject*);

    plat::Ref<plat::GameObject> btnOk, groupBuff, groupHero;
    plat::Ref<plat::UILabel> txtBuff;
    plat::Ref<plat::UITexture> imgIcon;
    plat::Ref<YuanZhengHeroSimpleCell> iconTarget;
    plat::Ref<DropItem> item;

protected:
    void OnDestroyed() override;
};
