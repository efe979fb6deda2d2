#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "ui/lists/WarpCellVo.h"
#include "ui/lists/WarpDataVo.h"

namespace plat {
class UIPanel;
class UIScrollView;
} // namespace plat

// A list of records of differing sizes, each with its own template, on a clipped panel with a
// scroll view. It makes the cells of the first window, then on each clip move makes at most one
// cell at the leading edge and drops at most one at the trailing edge. Cells stand end to end
// under `container`: record i at (0, -T(i)) when vertical, (T(i), 0) when horizontal, T(i) the
// summed extents of the records before it, with the window's leading edge at 0 when the panel
// is where it started.
class SelfWrapContent : public plat::Component {
public:
    PLAT_COMPONENT(SelfWrapContent)

    void Fields(plat::FieldVisitor& v) override;

    // Appends a record; data that is not an int is refused (logged).
    void SetData(const std::string& resPath, const EventParam& data);
    // Makes the cells of the first window.
    void Init();
    // Drops every record and cell (the panel is not moved).
    void Clear();
    // One fill step; runs on every clip move.
    void Fit();
    // The record an item shows, found by its place; -1 when none.
    int GetNowIndex(const plat::GameObject* item) const;

    plat::Ref<plat::GameObject> container;
    plat::Ref<plat::UIScrollView> scrollView;
    plat::Ref<plat::UIPanel> panel;
    std::vector<WarpDataVo> datas;
    std::vector<std::unique_ptr<WarpCellVo>> cells;
    plat::Vec3 originPos{};
    plat::Vec3 lastPos{};

protected:
    void OnCreated() override;

private:
    bool Vertical() const;
    // How far the window has scrolled from its start, towards later records.
    float Scrolled(plat::Vec3 panelPos) const;
    float WindowLength() const;
    float Extent(int record) const;
    // T(record); known for every record up to one past the last that ever had an object.
    float RecordStart(int record) const { return starts_[size_t(record)]; }
    plat::GameObject* Make(int record, bool atEnd);
    plat::GameObject* EndChild(bool last) const;

    // Prefix sums of the extents of the records that have had an object (they are made in
    // order, so the known ones are always the first ones).
    std::vector<float> starts_{0.0f};
};
