/*
 * Turns an attribute number into a fixed title and explanation and puts them at a given world
 * position. Create is called anew for each attribute, so one open panel can serve several in turn.
 */
#include "hero/attr/HeroShuXingDescPanel.h"

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

namespace {
struct Text {
    const char* title;
    const char* desc;
};
// Fixed help texts; their figures are the collection halls' estimate, shown as they stand.
constexpr Text kTexts[15] = {
    {"力量", "1点力量提供5.7点物攻和0.2点法防"}, {"敏捷", "1点敏捷提供0.3点速度"},
    {"智力", "1点智力提供5.7点法攻和1.85点法防"}, {"体质", "1点体质提供34点生命和0.4点法防"},
    {"韧性", "1点韧性提供2.85点物防和0.4点法防"}, {"生命", "角色死亡前能承受的伤害"},
    {"物攻", "影响普攻和物理系技能"},               {"法攻", "影响法术系技能"},
    {"物防", "降低受到的物理伤害"},                 {"法防", "降低受到的法术伤害"},
    {"暴击率", "触发暴击攻击的概率"},               {"抗暴率", "降低受到暴击的概率"},
    {"施法率", "决定释放技能的概率"},               {"速度", "决定战斗中的出手顺序"},
    {"战斗力", ""},
};
} // namespace

void HeroShuXingDescPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("group", group);
    v.Field("title", title);
    v.Field("desc", desc);
}

void HeroShuXingDescPanel::Create(int type, plat::Vec3 pos) {
    // Checked before anything moves, since `type - 1` indexes the table: type 11 reads kTexts[10],
    // the 暴击率 entry, while 0 would read before the array.
    if (type < 1 || type > 15) return;
    if (plat::GameObject* g = group.Get()) g->SetWorldPosition(pos);
    if (plat::UILabel* l = title.Get()) l->SetText(kTexts[type - 1].title);
    if (plat::UILabel* l = desc.Get()) l->SetText(kTexts[type - 1].desc);
}
