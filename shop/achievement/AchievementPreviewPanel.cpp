/*
 * Shows how a title looks on the player: head icon, name, chat frame, attributes, source and
 * description. OnRecord passes the opening argument to Create, which stores the title and calls
 * ShowView. ShowView first settles which icon and frame names apply, then draws the icon as a
 * badge object or a flat picture, and places the name last because it depends on the icon's width.
 */
#include "shop/achievement/AchievementPreviewPanel.h"

#include "core/DataPool.h"
#include "hub/title/ChengHaoModel.h"
#include "hub/title/TitleLevelUpComponent.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "shop/achievement/AchievementUi.h"
#include "ui/panels/args/AchievementPreviewArgs.h"
#include "shop/achievement/AchievementProgressCell.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticAchievementPool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticTitlePool.h"
#include "startup/config/StaticWeiMianTitlePool.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/PanelLoader.h"

namespace {

constexpr const char* kBadgeFolder = "PicRes/chengjiu/LevelUpChengJiu/";

void Frame(const plat::Ref<plat::UISprite>& ref, const std::string& name) {
    if (plat::UISprite* s = ref.Get()) {
        s->SetSpriteName(name);
        // Sizes the widget to its sprite, so the new name has to be set first.
        s->MakePixelPerfect();
    }
}

// The name becomes part of a resource path, so ".." and both slashes are refused, even inside a
// longer name such as "a..b". An empty name passes.
bool SafeName(const std::string& name) {
    return name.find("..") == std::string::npos && name.find_first_of("/\\") == std::string::npos;
}

} // namespace

void AchievementPreviewPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("headIcon", headIcon);
    v.Field("titleIcon", titleIcon);
    v.Field("txtName", txtName);
    v.Field("chatBar", chatBar);
    v.Field("imgBarZX", imgBarZX);
    v.Field("imgBarYX", imgBarYX);
    v.Field("imgBarYS", imgBarYS);
    v.Field("attIcons", attIcons);
    v.Field("attValues", attValues);
    v.Field("txtGetWay", txtGetWay);
    v.Field("txtDesc", txtDesc);
}

void AchievementPreviewPanel::OnRecord(const AchievementPreviewArgs& record) {
    Create(record.title);
}

void AchievementPreviewPanel::Create(const StaticTitleVo* title) {
    staticVo = title;
    ShowView();
}

void AchievementPreviewPanel::ShowView() {
    PATCH_HOOK("AchievementPreviewPanel.ShowView", this);
    // Without a title the widgets keep what they showed before.
    if (!staticVo) return;
    const StaticTitleVo& t = *staticVo;
    const StaticDataPool* tables = StaticDataPool::instance;
    const DataPool* pool = DataPool::instance;

    if (plat::UITexture* head = headIcon.Get()) {
        // If a table, the pool or the hero row is missing, the head gets an empty texture name
        // instead of keeping an old picture.
        const StaticHeroVo* hero = tables && tables->staticHeroPool && pool ? tables->staticHeroPool->GetStaticDataVo(pool->roleVo.templateId) : nullptr;
        const AssetPtr pic = hero ? ResourceManager::GetHeroIcon(hero->icon) : nullptr;
        head->SetTexture(pic ? pic->name : std::string());
    }

    std::string icon = t.icon, zx = t.duihuakuangIconZX, yx = t.duihuakuangIconYX, ys = t.duihuakuangIconYS;
    bool badge = false;
    // Groups 9 to 15, both included, take their looks from a row chosen by title and level. If
    // that row is missing, the title's own names stay in use; without a model the level is 0.
    if (t.groupId >= 9 && t.groupId <= 15) {
        const ChengHaoModel* titles = pool ? pool->chenghaoModel.get() : nullptr;
        const int32_t level = titles ? titles->GetLevel(t.id) : 0;
        const StaticWeiMianTitleVo* wm = tables && tables->staticWeiMianTitlePool ? tables->staticWeiMianTitlePool->GetStaticDataVo(t.id, level) : nullptr;
        if (wm) icon = wm->icon, zx = wm->duihuakuangIconZX, yx = wm->duihuakuangIconYX, ys = wm->duihuakuangIconYS;
        plat::UITexture* tex = titleIcon.Get();
        if (tex && SafeName(icon)) {
            // The flat picture and earlier children go first, so a second ShowView doesn't stack
            // badges. An icon "x" then loads "x1" from kBadgeFolder.
            tex->SetTexture("");
            AchievementUi::ClearChildren(tex->gameObject());
            plat::GameObject* go = PanelLoader::Instantiate(kBadgeFolder + icon + "1", tex->gameObject());
            if (auto* c = go ? go->GetComponent<TitleLevelUpComponent>() : nullptr) {
                go->SetLocalScale({1, 1, 1});
                c->Create(t.id, int(plat::Pivot::BottomLeft), level, tex->depth());
                // The icon widget takes the badge's size because the name is placed by its width
                // further down.
                if (plat::Widget* box = c->container.Get()) tex->SetDimensions(box->width(), box->height());
                go->SetLocalPosition({0, 0, 0});
                badge = true;
            }
        }
    }
    // Also covers a refused name, a template that didn't load and one without
    // TitleLevelUpComponent, as badge is set only once the component is filled.
    if (!badge) AchievementUi::SetPicture(titleIcon, icon + "1");

    Frame(imgBarZX, zx);
    Frame(imgBarYX, yx);
    Frame(imgBarYS, ys);
    if (plat::UISprite* bar = chatBar.Get()) bar->SetSpriteName(t.duihuakuangIcon);
    if (plat::UILabel* name = txtName.Get()) {
        name->SetText(pool ? pool->roleVo.roleName : std::string());
        if (const plat::UITexture* tex = titleIcon.Get()) {
            const plat::Vec3 p = name->gameObject()->localPosition();
            // The name starts at the icon's right end: x -120 and width 90 give -30. This has to
            // follow the icon drawing above, which may change the width; y and z are kept.
            name->gameObject()->SetLocalPosition({tex->gameObject()->localPosition().x + float(tex->width()), p.y, p.z});
        }
    }
    AchievementProgressCell::ShowAttributes(t, attIcons, attValues);
    const StaticAchievementVo* source = tables && tables->staticAchievementPool ? tables->staticAchievementPool->GetStaticDataVoByTitle(t.id) : nullptr;
    // The way to get the title is the description of the achievement that grants it; a title no
    // achievement grants shows kNoSource.
    if (plat::UILabel* way = txtGetWay.Get()) way->SetText(source ? source->desc : kNoSource);
    if (plat::UILabel* desc = txtDesc.Get()) desc->SetText(t.desc);
}
