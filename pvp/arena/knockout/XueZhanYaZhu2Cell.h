#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Object.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
} // namespace plat
class XueZhanModel;
class XueZhanYaZhuMiniCell;

// The final's page: its bout and the champion once the final may be shown.
class XueZhanYaZhu2Cell : public plat::Component {
public:
    PLAT_COMPONENT(XueZhanYaZhu2Cell)
    void Fields(plat::FieldVisitor& v) override;
    void ShowView(XueZhanModel* model);

    plat::Ref<XueZhanYaZhuMiniCell> cell0;
    plat::Ref<plat::UISprite> imgBg1;
    plat::Ref<plat::UITexture> icon1;
    plat::Ref<plat::UILabel> txtName1;
};
