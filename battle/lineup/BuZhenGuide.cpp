/*
 * Works out where a hero of a given type should stand and shows it as a text and an arrow. Create
 * takes the type from the hero's row, and TuiJianPos searches the front row (slots 0 to 2) and the
 * back row (3 to 5) for it.
 */
#include "battle/lineup/BuZhenGuide.h"

#include "startup/config/StaticHeroPool.h"
#include "ui/widgets/TweenController.h"

namespace {
const StaticHeroVo* At(const std::vector<const StaticHeroVo*>& up, int slot) {
    return slot >= 0 && slot < int(up.size()) ? up[slot] : nullptr;
}
// A slot past the end of the list counts as empty: with two filled entries and from 0, the result
// is 2.
int FirstEmpty(const std::vector<const StaticHeroVo*>& up, int from) {
    for (int s = from; s < from + 3; ++s)
        if (!At(up, s)) return s;
    return -1;
}
int FirstOfType(const std::vector<const StaticHeroVo*>& up, int from, int type) {
    for (int s = from; s < from + 3; ++s)
        if (const StaticHeroVo* r = At(up, s); r && r->type == type) return s;
    return -1;
}
} // namespace

void BuZhenGuide::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("poses", poses);
    v.Field("txtGuide", txtGuide);
    v.Field("objTuiJianZuo", objTuiJianZuo);
    v.Field("objTuiJianYou", objTuiJianYou);
    v.Field("tc", tc);
}

std::string BuZhenGuide::GuideText(int type) {
    switch (type) {
    case 3: return "我是皮糙肉厚的防御，我适合站在前排吸收伤害";
    case 2: return "我是一个辅助，优先让我站在后排。如果你的防御角色不足，我也可以站在前排";
    case 1: return "我是脆弱的攻击型角色，请让我站在后排";
    default: return {};
    }
}

// An empty slot of the preferred row wins; failing that, a hero whose type belongs in the other
// row is proposed for replacement. For type 2 with a back row of 1, 1, 1 and a front row of 3,
// empty, 3, both back-row searches fail and the result is slot 1.
int BuZhenGuide::TuiJianPos(int type, const std::vector<const StaticHeroVo*>& up) {
    int s = -1;
    switch (type) {
    case 3:
        if ((s = FirstEmpty(up, 0)) < 0) s = FirstOfType(up, 0, 1);
        return s;
    case 2:
        if ((s = FirstEmpty(up, 3)) >= 0) return s;
        if ((s = FirstOfType(up, 3, 3)) >= 0) return s;
        if ((s = FirstEmpty(up, 0)) >= 0) return s;
        return FirstOfType(up, 0, 1);
    case 1:
        if ((s = FirstEmpty(up, 3)) < 0) s = FirstOfType(up, 3, 3);
        return s;
    default:
        return -1;
    }
}

void BuZhenGuide::Create(const StaticHeroVo* row, const std::vector<const StaticHeroVo*>& upHeros) {
    // Without a row the type is -1, which gives no text and no slot, so the label keeps its old
    // words and both arrows stay off.
    const int type = row ? row->type : -1;
    const std::string text = GuideText(type);
    if (txtGuide && !text.empty()) txtGuide->SetText(text);
    recommended = TuiJianPos(type, upHeros);
    if (objTuiJianZuo) objTuiJianZuo->SetActive(false);
    if (objTuiJianYou) objTuiJianYou->SetActive(false);
    plat::GameObject* arrow = recommended < 0 ? nullptr : recommended <= 2 ? objTuiJianYou.Get() : objTuiJianZuo.Get();
    if (arrow) {
        arrow->SetActive(true);
        if (recommended < int(poses.size()) && poses[recommended]) arrow->SetLocalPosition(poses[recommended]->localPosition());
    }
    if (TweenController* appear = tc.Get()) {
        appear->ResetToBeginning();
        appear->PlayForward();
    }
}
