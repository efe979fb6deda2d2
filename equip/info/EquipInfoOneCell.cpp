/*
 * Draws the detail of one piece into the widgets of a template. Create stores the piece, the hero
 * and the display flags, then calls Show; Start calls Show as well. Show hides the rows and
 * empties showLines, and each part it then draws switches its rows on through ShowRow, which
 * appends them to that list. Stack lays the list out from the top in the order of appending, so
 * the order of calls in Show is the order on screen. The protected virtuals let a derived cell
 * change single decisions without repeating the drawing.
 */
#include "equip/info/EquipInfoOneCell.h"

#include "equip/info/EquipPanelUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/Log.h"
#include <algorithm>
#include "platform/bundle/Asset.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Utf.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "ui/text/AITool.h"
#include "ui/text/EquipVo.h"
#include "ui/widgets/ScreenKit.h"

namespace {
// Marks set members the hero wears and bonus steps that are reached; the grey blue below marks the
// rest.
constexpr plat::Color kGreen = plat::Color::FromBytes(35, 221, 131);
constexpr plat::Color kGreyBlue = plat::Color::FromBytes(119, 144, 171);

template <class T>
T* At(const std::vector<plat::Ref<T>>& v, size_t i) {
    // A negative row number cast to size_t becomes huge, so it ends as null here just like an
    // index past the end.
    return i < v.size() ? v[i].Get() : nullptr;
}

// Moves `value` right after `type` on the same line.
void Follow(plat::UILabel* type, plat::Widget* value) {
    if (!type || !value) return;
    // The size is thrown away: the label is measured here so that width() below is read after the
    // new text was set. With the type at x -100 and 80 wide, the value lands at x -20; its y is
    // kept.
    type->printedSize();
    plat::Vec3 p = value->gameObject()->localPosition();
    p.x = type->gameObject()->localPosition().x + float(type->width());
    value->gameObject()->SetLocalPosition(p);
}

// The sprite numbers do not follow the colour order, so they cannot be computed. Outside 1 to 8
// the result is null and the caller leaves the sprite as it is.
const char* ColorFrame(int color) {
    switch (color) {
    case 1: return "ZBduibi (17)";
    case 2: return "ZBduibi (18)";
    case 3: return "ZBduibi (20)";
    case 4: return "ZBduibi (19)";
    case 5: return "ZBduibi (13)";
    case 6: return "ZBduibi (11)";
    case 7: return "ZBduibi (14)";
    case 8: return "ZBduibi (21)";
    default: return nullptr;
    }
}

// The piece's picture, else its bare table name, which the window draws as a placeholder.
std::string EquipIconOrName(const std::string& icon) {
    const std::string name = ScreenKit::TextureName(ResourceManager::GetEquipIcon(icon));
    return name.empty() ? icon : name;
}
} // namespace

// Binds the template's widgets by name. The state of the shown piece and showLines are left out
// because Create and Show fill them.
void EquipInfoOneCell::Fields(plat::FieldVisitor& v) {
    v.Field("lines", lines);
    v.Field("attTypes", attTypes);
    v.Field("attValues", attValues);
    v.Field("txtKeQiangHua", txtKeQiangHua);
    v.Field("txtSetPart", txtSetPart);
    v.Field("txtSetName", txtSetName);
    v.Field("txtSetNum", txtSetNum);
    v.Field("txtSetAddType", txtSetAddType);
    v.Field("txtSetAddValue", txtSetAddValue);
    v.Field("txtDesc1", txtDesc1);
    v.Field("txtDesc", txtDesc);
    v.Field("bg", bg);
    v.Field("container", container);
    v.Field("containerInside", containerInside);
    v.Field("ifEquip", ifEquip);
    v.Field("txtName", txtName);
    v.Field("txtBody", txtBody);
    v.Field("txtLevel", txtLevel);
    v.Field("txtStrengLevel", txtStrengLevel);
    v.Field("colorBg", colorBg);
    v.Field("skillIcon", skillIcon);
    v.Field("txtFengYing", txtFengYing);
    v.Field("imgTaoZhuang", imgTaoZhuang);
    v.Field("imgZhuanSheng", imgZhuanSheng);
}

// Draws whatever Create has left. Before a Create there is no piece and just the icon is blanked;
// after one, the same drawing is built again, which does no harm as Show starts its rows from
// nothing.
void EquipInfoOneCell::Start() { Show(); }

void EquipInfoOneCell::Create(std::optional<EquipHeroSource::Hero> hero, std::shared_ptr<EquipVo> vo, bool chat,
                              bool item, int lv) {
    nowHero = std::move(hero);
    equipVo = std::move(vo);
    chatShow = chat;
    itemShow = item;
    // The role level is read once, here. If the role rises while the cell is open, level keeps the
    // old value until the next Create.
    level = lv == -1 ? EquipPanelUi::RoleLevel() : lv;
    Show();
}

// Without a hero no member counts, so a bag piece of a set shows 0 worn and grey members.
bool EquipInfoOneCell::CountsMember(int32_t templateId) const {
    return nowHero && EquipPanelUi::WearsTemplate(*nowHero, templateId);
}

// Compares the piece's own index, not its template: a second copy of the same equipment in the bag
// does not get the mark.
bool EquipInfoOneCell::ShowsWornMark() const {
    return nowHero && !chatShow && equipVo && EquipPanelUi::Wears(*nowHero, equipVo->index);
}

// Call it once per row in one Show, from top to bottom. A second call would append the row again
// and Stack would add its height twice. A row the template lacks is skipped and takes no space.
void EquipInfoOneCell::ShowRow(int i) {
    plat::Widget* w = At(lines, size_t(i));
    if (!w) return;
    w->gameObject()->SetActive(true);
    showLines.emplace_back(w);
}

void EquipInfoOneCell::Show() {
    if (!equipVo) {
        if (auto* t = skillIcon.Get()) t->SetTexture("kong");
        return;
    }
    // An unknown template leaves the earlier drawing untouched, since nothing has been changed up
    // to this point.
    const StaticEquipVo* row = EquipPanelUi::Row(equipVo->equipTemlateId);
    if (!row) {
        plat::Log::Error("EquipInfoOneCell: no equipment row " + std::to_string(equipVo->equipTemlateId));
        return;
    }
    if (auto* z = imgZhuanSheng.Get()) {
        z->gameObject()->SetActive(row->zhuanshen != 0);
        if (row->zhuanshen != 0) z->SetTexture("PicRes/ZhuanSheng/ZSD" + std::to_string(row->zhuanshen));
    }
    // The ratio stays 1 for an unsealed piece. A sealed one with zhuangdeng 80 at seal level 60
    // gives 0.75 and shows the mark; from level 80 on it is capped at 1 and the mark hides. The
    // check for zhuangdeng > 0 keeps the division from zero.
    float ratio = 1;
    if (equipVo->fengying && row->zhuangdeng > 0) ratio = std::min(1.0f, float(SealLevel()) / float(row->zhuangdeng));
    if (auto* f = txtFengYing.Get()) f->SetActive(ratio < 1);

    if (auto* t = skillIcon.Get()) t->SetTexture(EquipIconOrName(row->icon));
    if (auto* n = txtName.Get()) {
        n->SetText(row->name);
        n->SetColor(AITool::GetHeroNameColor(row->color));
    }

    // The cell can be drawn again for another piece, so rows of the previous one must go before
    // new ones are chosen.
    for (auto& l : lines)
        if (auto* w = l.Get()) w->gameObject()->SetActive(false);
    showLines.clear();

    ShowAttributes(*row);
    if (FrameRows()) ShowRow(5);
    if (row->taozhuangId != 0) ShowSet(*row);

    ShowRow(21);
    ScreenKit::Text(txtDesc1, row->desc1);
    ScreenKit::Text(txtDesc, row->desc);
    // Texts of up to 2 UTF-16 units count as empty and their row stays hidden. The label was
    // filled above because its printed height sets the row height: 40 printed gives a row of 57.
    if (plat::Utf::Utf16Length(row->desc1) > 2) {
        if (FitsDescriptions())
            if (auto* w = At(lines, 22); w && txtDesc1.Get())
                w->SetHeight(int(txtDesc1.Get()->printedSize().y) + 17);
        ShowRow(22);
    }
    if (plat::Utf::Utf16Length(row->desc) > 2) {
        if (FitsDescriptions())
            if (auto* w = At(lines, 23); w && txtDesc.Get()) w->SetHeight(int(txtDesc.Get()->printedSize().y) + 14);
        ShowRow(23);
    }
    if (FrameRows()) ShowRow(24);
    // Has to come after the last ShowRow and after the description heights are set, as it adds up
    // the heights it finds.
    Stack();

    if (auto* m = ifEquip.Get()) m->SetActive(ShowsWornMark());
    ScreenKit::Text(txtBody, AITool::GetBodyWareType(*row));
    ScreenKit::Text(txtLevel, "R." + std::to_string(row->zhuangdeng));
    ScreenKit::Text(txtStrengLevel, "+" + std::to_string(equipVo->strengLevel));
    if (auto* c = colorBg.Get()) {
        // A colour without a frame keeps the current sprite; it is still brought to its pixel
        // size.
        if (const char* frame = ColorFrame(row->color)) c->SetSpriteName(frame);
        c->MakePixelPerfect();
    }
}

void EquipInfoOneCell::ShowAttributes(const StaticEquipVo& row) {
    if (!equipVo->attributes.empty()) {
        // Attribute i goes to label i and row i; attributes beyond the number of type labels are
        // not drawn.
        for (size_t i = 0; i < equipVo->attributes.size() && i < attTypes.size(); ++i) {
            const auto texts = AITool::GetAttributeArr(equipVo->attributes[i], equipVo.get(), false);
            plat::UILabel* type = attTypes[i].Get();
            plat::UILabel* value = At(attValues, i);
            if (type) type->SetText(texts.size() > 0 ? texts[0] : "");
            if (value) value->SetText(" +" + (texts.size() > 1 ? texts[1] : std::string()));
            Follow(type, value);
            // txtKeQiangHua stands behind the first value. It is placed after that value has been
            // moved, since Follow starts from the value's current x.
            if (i == 0 && value && txtKeQiangHua.Get()) {
                value->printedSize();
                Follow(value, txtKeQiangHua.Get());
            }
            ShowRow(int(i));
        }
        return;
    }
    if (!Placeholders()) return;
    // A catalogue piece: one unknown line per quality step.
    size_t n = row.color <= 0 ? 0 : row.color <= 2 ? 1 : size_t(row.color - 1);
    // Colours 1 and 2 give 1 line, 4 gives 3 and 6 gives 5; 8 would give 7 and is cut to the 5
    // attribute rows.
    n = std::min({n, attTypes.size(), size_t(5)});
    for (size_t i = 0; i < n; ++i) {
        if (auto* t = attTypes[i].Get()) t->SetText("？？？");
        // Clears a number that an earlier piece may have left in this label.
        if (auto* v = At(attValues, i)) v->SetText("");
        ShowRow(int(i));
    }
}

void EquipInfoOneCell::ShowSet(const StaticEquipVo& row) {
    ShowRow(6);
    const StaticDataPool* t = StaticDataPool::instance;
    std::vector<const StaticEquipVo*> members;
    if (t && t->staticEquipPool) members = t->staticEquipPool->GetTaoZhuangData(row.taozhuangId);
    int count = 0;
    // Rows 7 to 14 hold the members, hence the limit of 8. A member without a label is passed over
    // and is not counted either.
    for (size_t j = 0; j < members.size() && j < txtSetPart.size() && j < 8; ++j) {
        plat::UILabel* l = txtSetPart[j].Get();
        if (!l) continue;
        l->SetText(members[j]->name + "（" + AITool::GetBodyWareType(*members[j]) + "）");
        const bool has = CountsMember(members[j]->id);
        if (has) ++count;
        l->SetColor(has ? kGreen : kGreyBlue);
        ShowRow(7 + int(j));
    }
    const StaticEquipTaoZhuangVo* set =
        t && t->staticEquipTaoZhuangPool ? t->staticEquipTaoZhuangPool->GetStaticDataVo(row.taozhuangId) : nullptr;
    // The count comes from the member loop above, so that loop has to run before this text and the
    // bonus colours. Without a set record the maximum reads 0 and no bonus rows follow.
    ScreenKit::Text(txtSetNum, std::to_string(count) + "/" + std::to_string(set ? set->taozhuangMaxNum : 0));
    ScreenKit::Text(txtSetName, (set ? set->taozhuangName : std::string()) + "套装  ");
    ShowRow(15);
    if (set) {
        const auto steps = set->GetAttribute();
        for (size_t j = 0; j < steps.size() && j < txtSetAddType.size() && j < 5; ++j) {
            const auto texts = AITool::GetAttributeArr(steps[j]._att, equipVo.get(), true);
            plat::UILabel* type = txtSetAddType[j].Get();
            plat::UILabel* value = At(txtSetAddValue, j);
            // Each step is judged by itself: with 3 members worn, a step of 2 is green and a step
            // of 4 grey.
            const plat::Color c = count >= steps[j].num ? kGreen : kGreyBlue;
            if (type) {
                type->SetText(std::to_string(steps[j].num) + "件 " + (texts.empty() ? std::string() : texts[0]));
                type->SetColor(c);
            }
            if (value) {
                value->SetText(" +" + (texts.size() > 1 ? texts[1] : std::string()));
                value->SetColor(c);
            }
            Follow(type, value);
            ShowRow(16 + int(j));
        }
    }
    if (auto* b = imgTaoZhuang.Get()) b->SetActive(false);
}

// Rows of 30 and 40 go to y 0 and -30 and total 70. The background becomes 232, the container 258,
// and the inner container moves up to 129, half that height, so the content hangs from the top
// edge.
void EquipInfoOneCell::Stack() {
    int total = 0;
    for (auto& ref : showLines) {
        plat::Widget* w = ref.Get();
        if (!w) continue;
        plat::Vec3 p = w->gameObject()->localPosition();
        p.y = float(-total);
        w->gameObject()->SetLocalPosition(p);
        total += w->height();
    }
    const int bgH = total + 162;
    if (auto* b = bg.Get()) b->SetHeight(bgH);
    if (auto* c = container.Get()) c->SetHeight(bgH + 26);
    if (auto* in = containerInside.Get()) {
        const int h = bgH + 26;
        in->SetHeight(h);
        in->gameObject()->SetLocalPosition({0, float(h) * 0.5f, 0});
    }
}
