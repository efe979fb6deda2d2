#pragma once
#include <cstdint>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widget.h"

// The badge of a plane-war title: its picture laid out around a chosen pivot, its level number
// and, for the plane-war series, the war-zone tag. Callers make a fresh badge for each drawing.
class TitleLevelUpComponent : public plat::Component {
public:
    PLAT_COMPONENT(TitleLevelUpComponent)

    static constexpr const char* kZhanQuTip = "UI/ChatPanel/ZhanQuTip";

    void Fields(plat::FieldVisitor& v) override;
    // pivot: 0 top-left .. 8 bottom-right, as the widget pivots; another value counts as centre.
    void Create(int32_t chId, int pivot, int32_t level, int32_t depth);
    // The tag's sprite for a title id; empty when the tag keeps its template's sprite.
    static const char* ZhanQuSprite(int32_t chId);

    plat::Ref<plat::Widget> container;
    plat::Ref<plat::Widget> textureContainer;
    plat::Ref<plat::UISprite> imgLevelBg;
    plat::Ref<plat::UILabel> txtLevel;
    plat::Ref<plat::GameObject> objZhanQu;
    std::vector<plat::Ref<plat::Widget>> widgets;

protected:
    void OnCreated() override;
};
