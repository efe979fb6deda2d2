#pragma once
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"

namespace plat {
class UIPanel;
class UIScrollView;
class UIWrapContent;
} // namespace plat

// Drives the toolkit's wrap-around list with one item template: a fixed set of equal items
// (about one window's worth plus one) that the toolkit moves from end to end and this list binds
// to records. Vertical: record n stands at real index count - 1 - n, so record 0 is at the top;
// horizontal: record n at real index n. A refresh can keep the records in view.
class SelfScrollerView : public plat::Component {
public:
    PLAT_COMPONENT(SelfScrollerView)

    void Fields(plat::FieldVisitor& v) override;

    // Builds the items for the records; ifScroll starts at the top, else the place is kept.
    // An empty list leaves everything as it was.
    void Init(const plat::GameObject* templ, const std::vector<EventParam>& arrayList, bool ifScroll);
    // Record `index` at the window's start (clamped).
    void MoveToIndex(int index);
    void MoveToEnd() { MoveToIndex(int(datas.size())); }
    void MoveToPos(plat::Vec2 clipOffset, plat::Vec3 position);
    // A wrap pass that binds every item again.
    void ApplyMove();
    int GetNowIndex() const;

    plat::Ref<plat::UIPanel> panel;
    plat::Ref<plat::UIScrollView> scrollView;
    plat::Ref<plat::UIWrapContent> wrapContent;
    std::vector<EventParam> datas;
    int barCount = 0;
    std::vector<plat::Ref<plat::GameObject>> tsBars;
    // The item template's root widget size (w, h).
    int barWidth = 0;
    int barHeight = 0;
    plat::Vec3 originPos{};
    bool ifFirstInit = true;
    bool ifScroll = true;
    plat::Vec2 lastClipOffset{};
    plat::Vec3 lastLoaclPosition{};
    int lastIndex = 0;
    int lastCount = 0;

protected:
    void OnCreated() override;

private:
    bool Vertical() const;
    void InitializeItem(plat::GameObject* item, int realIndex);
};
