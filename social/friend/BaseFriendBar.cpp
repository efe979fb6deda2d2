/*
 * Fills a friend row from its FriendVo and lines up name, level and star badge. Create stores the
 * record and calls the virtual Show, which derived rows can extend. Show ends in SortPos because
 * the positions depend on the printed widths of the texts it has just set.
 */
#include "social/friend/BaseFriendBar.h"

#include <algorithm>

#include "hero/view/HeroStarComponent.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/widgets/UITexture.h"
#include "social/friend/FriendVo.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/widgets/ScreenKit.h"

namespace {
// The badge is drawn around its centre, this far after the level.
constexpr float kBadgeGap = 9;
} // namespace

void BaseFriendBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("icon", icon);
    v.Field("txtName", txtName);
    v.Field("txtCity", txtCity);
    v.Field("txtLevel", txtLevel);
    v.Field("heroStar", heroStar);
}

void BaseFriendBar::Create(const std::any& obj) {
    EndlessScrollerBar::Create(obj);
    // The pointer form of any_cast gives null for another type instead of throwing. The row is
    // then left without a record, and Show returns before touching the widgets.
    const auto* vo = std::any_cast<std::shared_ptr<FriendVo>>(&obj);
    mydata = vo ? *vo : nullptr;
    Show();
}

void BaseFriendBar::Show() {
    if (!mydata) return;
    std::string name = mydata->name;
    if (!mydata->groupName.empty()) name += "<" + mydata->groupName + ">";
    ScreenKit::Literal(txtName, name);
    ScreenKit::Literal(txtCity, mydata->city);
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(mydata->level));
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(mydata->templateId) : nullptr;
    if (plat::UITexture* head = icon.Get()) {
        if (row) {
            const AssetPtr pic = ResourceManager::GetHeroIcon(row->icon);
            head->SetTexture(pic ? pic->name : "PicRes/heroIcon/" + row->icon);
        }
        // Set outside the table-row check, so a player whose templateId has no row still gets the
        // right tint: black when offline, untinted when online.
        head->SetColor(mydata->online ? plat::Color{1, 1, 1, 1} : plat::Color{0, 0, 0, 1});
    }
    if (HeroStarComponent* star = heroStar.Get()) star->Create(mydata->zhuanshen);
    SortPos();
}

void BaseFriendBar::SortPos() {
    plat::UILabel* name = txtName.Get();
    plat::UILabel* level = txtLevel.Get();
    if (!name || !level) return;
    const plat::Vec3 n = name->gameObject()->localPosition();
    plat::Vec3 l = level->gameObject()->localPosition();
    // The level starts where the printed name ends. Both positions are local, so this relies on
    // the two labels sharing one parent space.
    l.x = n.x + float(name->printedSize().x);
    level->gameObject()->SetLocalPosition(l);
    if (HeroStarComponent* star = heroStar.Get()) {
        // The badge's picture is taller than the name's line: at its own size it reached the
        // line under it, over the region and the remark button. It is fitted to the line.
        float scale = 1, half = 36;
        // A 72 by 48 badge beside a name 24 high gets scale 0.5 and half 36, so its centre lies 9
        // + 18 = 27 past the level's text. The cap at 1 keeps a small badge from being enlarged.
        if (const plat::UITexture* t = star->tex.Get(); t && t->height() > 0) {
            scale = std::min(1.0f, float(name->height()) / float(t->height()));
            half = float(t->width()) / 2;
        }
        star->gameObject()->SetLocalScale({scale, scale, 1});
        plat::Vec3 s = star->gameObject()->localPosition();
        s.x = l.x + float(level->printedSize().x) + kBadgeGap + half * scale;
        star->gameObject()->SetLocalPosition(s);
    }
}
