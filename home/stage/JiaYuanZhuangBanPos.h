#pragma once
#include <functional>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Widget.h"

struct StaticJiaYuanZhuangBanVo;

// One part slot of the home picture: shows the decoration placed for its part, previews
// another, and offers to put the shown one away.
class JiaYuanZhuangBanPos : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanZhuangBanPos)
    static constexpr const char* kConfirm = "是否要将这件装饰放入仓库？";

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticJiaYuanZhuangBanVo* row, std::function<void(int)> cb);
    void Show();
    void Preview(bool bl, const StaticJiaYuanZhuangBanVo* previewZhuangBanVo);
    void Select(int id);
    void BtnClick(plat::GameObject* btn);
    void OnConfirmXieXia();
    int ShownId() const;

    int pos = 0;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::GameObject> groupBtns, btnXieXia;
    std::vector<plat::Ref<plat::Widget>> widgets;
    std::vector<int> startDepth;
    const StaticJiaYuanZhuangBanVo* staticZhuangBanVo = nullptr;
    bool ifPreview = false;
    std::function<void(int)> cb;

protected:
    void Start() override;
};
