#pragma once
#include <cstdint>
#include <functional>

#include "herocraft/refining/LianZhiVo.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

// One refining slot of the refining screen: material, units, product and the count-down. A
// finished slot collects on a tap, a running one asks before it is cancelled.
class LianZhiItem : public plat::Component {
public:
    PLAT_COMPONENT(LianZhiItem)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void Create(int32_t p, std::function<void(bool)> cb);
    void Show();
    void ClickBtn(plat::GameObject* = nullptr);
    void OkRemove();

    plat::Ref<plat::UITexture> icon, imgTarget;
    plat::Ref<plat::GameObject> imgTip;
    plat::Ref<plat::UILabel> txtNum, txtProgress;
    plat::Ref<plat::UISprite> progress;
    int32_t pos = 0;
    bool hasVo = false;
    LianZhiVo vo; // the slot found at the last binding
    int64_t tm = 0;
    std::function<void(bool)> cb;
};
