/*
 * Draws one copy and toggles it in the model's shared choice, which is the only record of what is
 * selected. A tap changes the choice first, runs the callback, then reads the model's two limit
 * flags to decide whether the copy may stay.
 */
#include "herocraft/waxmuseum/LaXiangPerfectCell.h"

#include <algorithm>

#include "hero/skill/SkillUi.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangTables.h"
#include "startup/config/StaticItemPool.h"

namespace {
// Compares the copy's index, not its item id, because copies of one item share that id.
bool Chosen(const LaXiangModel& m, int32_t index) {
    return std::any_of(m.itemSelectVos.begin(), m.itemSelectVos.end(), [&](const LaXiangItemVo& c) { return c.index == index; });
}
} // namespace

void LaXiangPerfectCell::Fields(plat::FieldVisitor& v) {
    plat::Component::Fields(v);
    v.Field("widget", widget);
    v.Field("icon", icon);
    v.Field("selectImg", selectImg);
    v.Field("txtName", txtName);
    v.Field("spriteBg", spriteBg);
    v.Field("sp_color", sp_color);
    v.Field("objShow", objShow);
}

void LaXiangPerfectCell::Start() {
    plat::Component::Start();
    if (plat::Widget* w = widget.Get())
        if (plat::UITexture* t = icon.Get()) t->SetDepth(t->depth() + w->depth());
    BindTap(this, gameObject(), "BtnClick", &LaXiangPerfectCell::BtnClick);
}

void LaXiangPerfectCell::OnDestroyed() {
    itemVo.reset();
    cb_Function = nullptr;
    plat::Component::OnDestroyed();
}

// A cell can be given another copy later, so both fields are overwritten each time, and an empty
// slot hides the content and the selection mark.
void LaXiangPerfectCell::Create(const std::optional<LaXiangItemVo>& copy, std::function<void()> callback) {
    itemVo = copy;
    cb_Function = std::move(callback);
    if (!copy) {
        ScreenKit::Show(objShow, false);
        ScreenKit::Show(selectImg, false);
        return;
    }
    ScreenKit::Show(objShow, true);
    Show();
}

void LaXiangPerfectCell::Show() {
    ScreenKit::Show(selectImg, false);
    if (!itemVo) return ScreenKit::Show(objShow, false);
    ScreenKit::Show(objShow, true);
    if (const StaticItemVo* item = LaXiangTables::Item(itemVo->recordId)) {
        ScreenKit::HeroIcon(icon, item->icon);
        static const std::pair<const char*, const char*> looks[] = {
            {"s", "img_public_wpkzi"}, {"ss", "img_public_wpkcheng"}, {"sss", "img_public_wpkhong"}};
        // The range check guards the table lookup: colour 3 takes entry 0, colour 5 entry 2. Any
        // other colour leaves both sprites as they were.
        if (item->color >= 3 && item->color <= 5) {
            const auto& [letter, frame] = looks[item->color - 3];
            if (plat::UISprite* s = sp_color.Get()) s->SetSpriteName(letter);
            if (plat::UISprite* s = spriteBg.Get()) s->SetSpriteName(frame);
        }
        ScreenKit::Text(txtName, item->name);
    }
    const LaXiangModel* m = LaXiangTables::Model();
    ScreenKit::Show(selectImg, m && Chosen(*m, itemVo->index));
}

void LaXiangPerfectCell::BtnClick() {
    LaXiangModel* m = LaXiangTables::Model();
    if (!itemVo || !m) return;
    auto& choice = m->itemSelectVos;
    const int32_t index = itemVo->index;
    auto drop = [&] {
        choice.erase(std::remove_if(choice.begin(), choice.end(), [&](const LaXiangItemVo& c) { return c.index == index; }),
                     choice.end());
    };
    const bool now = !Chosen(*m, index);
    if (now) choice.push_back(*itemVo);
    else drop();
    ScreenKit::Show(selectImg, now);
    if (cb_Function) cb_Function();
    // The flags are read after the callback, so whatever it sets for the enlarged choice counts
    // here. Taking a copy out is never refused.
    if (!now || (m->ifCouldUp && m->ifOffLeve)) return;
    if (!m->ifCouldUp) ScreenKit::Tip("羁绊不足");
    if (!m->ifOffLeve) ScreenKit::Tip("强化等级不能超过主角等级");
    drop();
    // The second call lets the callback see the choice without the refused copy; otherwise its
    // result would still include it.
    if (cb_Function) cb_Function();
    ScreenKit::Show(selectImg, false);
}
