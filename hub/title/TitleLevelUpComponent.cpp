/*
 * Lays out a title badge and hangs a war-zone tag on it. OnCreated gathers the widgets whose depth
 * will move; Create then sizes and shifts the picture, sets the level, raises the depths and
 * replaces the tag kept in objZhanQu, choosing its sprite through ZhanQuSprite.
 */
#include "hub/title/TitleLevelUpComponent.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "ui/panels/PanelLoader.h"

void TitleLevelUpComponent::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("container", container);
    v.Field("textureContainer", textureContainer);
    v.Field("imgLevelBg", imgLevelBg);
    v.Field("txtLevel", txtLevel);
    v.Field("widgets", widgets);
}

void TitleLevelUpComponent::OnCreated() {
    if (!widgets.empty()) return;
    for (plat::Widget* w : gameObject()->GetComponentsInChildren<plat::Widget>(true)) widgets.emplace_back(w);
}

const char* TitleLevelUpComponent::ZhanQuSprite(int32_t t) {
    // Each test relies on the earlier ones having failed: 200150 fails the first with 150 and
    // passes the second with 50.
    if (t - 200000 <= 99) return "zhanqu1";
    if (t - 200100 <= 99) return "zhanqu2";
    if (t < 200300) return "zhanqu3";
    if (t - 200300 <= 99) return "zhanqu4";
    return "";
}

void TitleLevelUpComponent::Create(int32_t chId, int pivot, int32_t level, int32_t depth) {
    if (pivot < 0 || pivot > 8) pivot = 4;
    plat::Widget* tex = textureContainer.Get();
    const int w = tex ? tex->width() : 0;
    const int h = tex ? tex->height() : 0;
    if (plat::Widget* c = container.Get()) {
        c->SetDimensions(w, h);
        c->SetPivot(static_cast<plat::Pivot>(pivot));
    }
    if (tex) {
        const int col = pivot % 3, row = pivot / 3;
        // The shift is half the picture's size, away from the pivot: at 100 by 40, pivot 0 gives x
        // 50 and y -20, and pivot 4 gives no shift.
        const float x = col == 0 ? w / 2.f : col == 2 ? -w / 2.f : 0.f;
        const float y = row == 0 ? -h / 2.f : row == 2 ? h / 2.f : 0.f;
        tex->gameObject()->SetLocalPosition({x, y, 0});
    }
    if (plat::UILabel* l = txtLevel.Get()) l->SetText(std::to_string(level));
    if (plat::UISprite* bg = imgLevelBg.Get()) bg->gameObject()->SetActive(level != 0);
    // Adds to the current depth, so a second Create on the same badge raises it again.
    for (const auto& ref : widgets)
        if (plat::Widget* wd = ref.Get()) wd->SetDepth(wd->depth() + depth);
    if (plat::GameObject* old = objZhanQu.Get()) gameObject()->runtime()->Destroy(old);
    objZhanQu = plat::Ref<plat::GameObject>();
    const int64_t rel = int64_t(chId) - 200001;
    // Only ids 200001 to 299999 get a tag; for others the old tag is already removed by now.
    if (rel < 0 || rel > 99998) return;
    plat::UISprite* bg = imgLevelBg.Get();
    plat::GameObject* tag = PanelLoader::Instantiate(kZhanQuTip, gameObject());
    if (!tag) return;
    objZhanQu = plat::Ref<plat::GameObject>(tag);
    if (bg) {
        const float s = 0.7f * bg->gameObject()->localScale().x;
        tag->SetLocalScale({s, s, s});
        // Mirrored to the left of the level background, in that background's parent space.
        if (plat::GameObject* parent = bg->gameObject()->parent()) tag->SetParent(parent);
        const plat::Vec3 p = bg->gameObject()->localPosition();
        // Set after SetParent, since a local position is relative to the parent; a background at x
        // 40 puts the tag at -45.
        tag->SetLocalPosition({-5 - p.x, p.y, p.z});
    }
    if (const char* sprite = ZhanQuSprite(chId); *sprite)
        if (plat::UISprite* s = tag->GetComponentInChildren<plat::UISprite>(true)) s->SetSpriteName(sprite);
}
