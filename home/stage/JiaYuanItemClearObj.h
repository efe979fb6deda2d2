#pragma once
#include <functional>

#include "home/model/JiaJuVo.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/UILabel.h"

class JiaYuanDepthTool;

// The owner's button over an item a visitor left: one press fills a bar, and when the bar is
// full the piece clears itself.
class JiaYuanItemClearObj : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanItemClearObj)
    static constexpr const char* kClearing = "清理中";

    void Fields(plat::FieldVisitor& v) override;
    // Draws at the piece's depth (the values of its depth tool are copied).
    void Create(const JiaJuVo& jiajuVo, std::function<void()> cb, const JiaYuanDepthTool* pieceDepth);
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnClear;
    plat::Ref<plat::BoxCollider> boxClear;
    plat::Ref<plat::UILabel> txtClear;
    plat::Ref<plat::Tween> tf;
    plat::Ref<JiaYuanDepthTool> depthTool;
    JiaJuVo jiaJuVo;
    std::function<void()> cb;

protected:
    void Start() override;
};
