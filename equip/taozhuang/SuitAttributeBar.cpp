/*
 * Fills a panel block describing one equipment set: its name and level, the bonus steps with
 * unreached ones greyed, and the slots its pieces cover. Create stores a piece and the slot kinds
 * worn, then ShowView looks up the table rows, writes the labels and sizes the widget. For several
 * sets, Groups first sorts worn pieces by set and Stack then makes a bar for each group and places
 * them one below the other.
 */
#include "equip/taozhuang/SuitAttributeBar.h"

#include <algorithm>

#include "equip/model/EquipTableRows.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/text/AITool.h"

namespace {
// Grey marks steps not reached and slots not worn; kWorn marks slots that are.
const plat::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const plat::Color kWorn{35 / 255.0f, 221 / 255.0f, 131 / 255.0f, 1};
constexpr size_t kStepLabels = 4;
} // namespace

// Names the members for the visitor, the base component's first.
void SuitAttributeBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("widget", widget);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("txtLineType", txtLineType);
    v.Field("txtLineTypeStay", txtLineTypeStay);
    v.Field("AttributeStay", AttributeStay);
    v.Field("txtSetAddType", txtSetAddType);
    v.Field("txtSetAddValue", txtSetAddValue);
    v.Field("ceng", ceng);
}

// Unpacks untyped arguments: the piece at 0, the worn slot kinds at 1. An absent or differently
// typed entry gives an empty value, and without a piece ShowView leaves the bar untouched.
void SuitAttributeBar::Create(const std::vector<std::any>& lis) {
    std::shared_ptr<EquipVo> piece;
    std::vector<int32_t> worn;
    if (!lis.empty())
        if (auto* p = std::any_cast<std::shared_ptr<EquipVo>>(&lis[0])) piece = *p;
    if (lis.size() > 1)
        if (auto* t = std::any_cast<std::vector<int32_t>>(&lis[1])) worn = *t;
    Create(std::move(piece), std::move(worn));
}

void SuitAttributeBar::Create(std::shared_ptr<EquipVo> piece, std::vector<int32_t> wornTypes) {
    equipVo = std::move(piece);
    hadtypes = std::move(wornTypes);
    ShowView();
}

void SuitAttributeBar::ShowView() {
    if (!equipVo) return;
    // ceng counts the lines that set the final height: 1 for the heading, one per bonus step, then
    // 1 or 2 rows of slots.
    ceng = 1;
    const StaticEquipVo* row = EquipTableRows::Row(*equipVo);
    const StaticEquipTaoZhuangVo* set = row ? EquipTableRows::Set(row->taozhuangId) : nullptr;
    // A piece without a row or a set stops here, before a label or the height is changed.
    if (!row || !set || row->taozhuangId == 0) return;

    if (plat::UILabel* l = txtName.Get()) l->SetText(set->taozhuangName + "套装");
    if (plat::UILabel* l = txtLevel.Get()) l->SetText("Lv." + std::to_string(row->zhuangdeng));

    const std::vector<TaozhuangAttributeVo> steps = set->GetAttribute();
    ceng += static_cast<int>(steps.size());
    // Blanks the labels first, because a set with fewer steps than labels would otherwise leave
    // old text in the rest.
    for (size_t k = 0; k < kStepLabels; ++k) {
        if (k < txtSetAddType.size())
            if (plat::UILabel* l = txtSetAddType[k].Get()) l->SetText("");
        if (k < txtSetAddValue.size())
            if (plat::UILabel* l = txtSetAddValue[k].Get()) l->SetText("");
    }
    // Counts entries, not distinct kinds: two worn pieces of the same kind count as two.
    const size_t worn = hadtypes.size();
    for (size_t k = 0; k < txtSetAddType.size() && k < steps.size(); ++k) {
        const TaozhuangAttributeVo& step = steps[k];
        plat::UILabel* count = txtSetAddType[k].Get();
        plat::UILabel* value = k < txtSetAddValue.size() ? txtSetAddValue[k].Get() : nullptr;
        if (count) count->SetText(std::to_string(step.num) + "件");
        if (value) {
            const std::vector<std::string> arr = AITool::GetAttributeArr(step._att, equipVo.get(), true);
            // Needs exactly a name and a value to join with "+"; another count of parts leaves the
            // label blank.
            value->SetText(arr.size() == 2 ? arr[0] + "+" + arr[1] : std::string());
        }
        // With 3 worn, a step that needs 4 turns grey, while steps for 2 or 3 keep the colour they
        // have.
        if (step.num > static_cast<int32_t>(worn)) {
            if (count) count->SetColor(kGrey);
            if (value) value->SetColor(kGrey);
        }
    }

    const StaticDataPool* tables = StaticDataPool::instance;
    const std::vector<const StaticEquipVo*> pieces =
        tables && tables->staticEquipPool ? tables->staticEquipPool->GetTaoZhuangData(row->taozhuangId)
                                          : std::vector<const StaticEquipVo*>();
    for (size_t j = 0; j < txtLineType.size(); ++j) {
        plat::UILabel* l = txtLineType[j].Get();
        if (!l) continue;
        // Labels beyond the set's pieces are hidden; pieces beyond the labels are not shown.
        if (j >= pieces.size()) {
            l->gameObject()->SetActive(false);
            continue;
        }
        std::string slot = AITool::GetBodyWareType(*pieces[j]);
        if (slot == "头") slot = "头盔";
        // Switched back on because an earlier, smaller set may have hidden this label.
        l->gameObject()->SetActive(true);
        l->SetText(slot);
        const bool has = std::find(hadtypes.begin(), hadtypes.end(), pieces[j]->wareType) != hadtypes.end();
        l->SetColor(has ? kWorn : kGrey);
        // Four slots to a row, 50 apart, with rows 25 apart. The whole-number division picks the
        // row: j = 5 lands at x 50, y -35.
        l->gameObject()->SetLocalPosition({50.0f * float(j % 4), -25.0f * float(j / 4) - 10, -1});
    }

    // A fifth piece starts a second row, so the block below moves down by one row height, from -75
    // to -100, and ceng grows by 2 instead of 1.
    const bool wide = pieces.size() > 4;
    if (plat::GameObject* block = AttributeStay.Get()) {
        const plat::Vec3 p = block->localPosition();
        block->SetLocalPosition({p.x, wide ? -100.0f : -75.0f, 0});
    }
    ceng += wide ? 2 : 1;
    // A set with 3 steps and 6 pieces has ceng 1 + 3 + 2 = 6, giving a height of 6 * kLine + 25.
    if (plat::Widget* w = widget.Get()) w->SetHeight(ceng * kLine + 25);
}

// Groups keep the order in which their sets first appear. Set ids 5, 0, 5, 8 give a group for 5
// with two slot kinds and one for 8 with a single kind; the piece without a set is left out.
std::vector<SuitAttributeBar::Group> SuitAttributeBar::Groups(const std::vector<std::shared_ptr<EquipVo>>& pieces) {
    std::vector<Group> sets;
    for (const auto& e : pieces) {
        const StaticEquipVo* row = e ? EquipTableRows::Row(*e) : nullptr;
        if (!row || row->taozhuangId == 0) continue;
        auto it = std::find_if(sets.begin(), sets.end(), [&](const Group& g) { return g.id == row->taozhuangId; });
        // The first piece found stands for the whole set and is what Stack hands to Create.
        if (it == sets.end()) sets.push_back({row->taozhuangId, e, {row->wareType}});
        else it->types.push_back(row->wareType);
    }
    return sets;
}

// Returns the bars made, in group order; a null parent gives an empty list.
std::vector<plat::GameObject*> SuitAttributeBar::Stack(plat::GameObject* parent, const char* tmpl,
                                                       const std::vector<Group>& groups, float top) {
    std::vector<plat::GameObject*> made;
    float y = top;
    float prevHeight = 0;
    for (size_t i = 0; parent && i < groups.size(); ++i) {
        plat::GameObject* go = PanelLoader::Instantiate(tmpl, parent);
        // A failed instantiation ends the stack, and the bars made before it are still returned.
        if (!go) break;
        // Moves down by the height of the bar above plus a gap of 22: after a first bar of height
        // 150 at top 0, the second sits at -172.
        if (i > 0) y -= prevHeight + 22;
        go->SetLocalPosition({-125, y, 0});
        go->SetLocalScale({1, 1, 1});
        // Runs before the height is read below, since ShowView resizes the bar's widget to fit its
        // content.
        if (auto* bar = go->GetComponent<SuitAttributeBar>()) bar->Create(groups[i].first, groups[i].types);
        const auto* w = go->GetComponent<plat::Widget>();
        prevHeight = w ? float(w->height()) : 0.0f;
        made.push_back(go);
    }
    return made;
}
