/*
 * Holds the stateless helpers that shop views draw with: tables from type numbers to icon names,
 * guarded texture loading, star and grade display, and lookups in the static tables. The icon
 * functions share one table and differ in their fallbacks. Their result goes to SetPublicIcon,
 * which together with the equipment and hero variants runs through SetIcon. The caller owns the
 * `shown` string, which carries the memory of the loaded picture from one call to the next.
 */
#include "shop/store/ShopUi.h"

#include "core/DataPool.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/PanelLoader.h"
#include "ui/widgets/ScreenKit.h"

namespace ShopUi {

namespace {
// Null means the type is not in the shared table, which lets each caller choose its own fallback.
const char* SharedCostIcon(int type) {
    switch (type) {
    case 1: return "xiaojinbi";
    case 3: return "xiaozhuanshi";
    case 4: return "xiaojingjibi";
    case 19: return "xiaoxuejing";
    case 26: return "xiaowujinbi";
    case 29: return "xiaotaozhuangsuipian";
    case 34: return "xiaomigongbi";
    default: return nullptr;
    }
}

// A missing asset or one that is not a texture yields an empty name.
std::string Name(const AssetPtr& asset) { return asset && asset->kind == plat::AssetKind::Texture ? asset->name : std::string(); }
} // namespace

std::string CellCostIcon(int type) {
    if (const char* n = SharedCostIcon(type)) return n;
    // An unknown type gets the name \"kong\" here, whereas the dialog versions return an empty
    // string that SetIcon skips.
    return type == 40 ? "zhenyingbi01" : "kong";
}
std::string CellCost0Icon(int type) {
    const char* n = SharedCostIcon(type);
    return n ? n : "kong";
}
std::string DialogCostIcon(int type) {
    if (const char* n = SharedCostIcon(type)) return n;
    if (type == 40) return "zhenyingbi01";
    return type == 50 ? "xiaochuanqibi" : "";
}
std::string DialogCost0Icon(int type) {
    const char* n = SharedCostIcon(type);
    return n ? n : "";
}

// On false, icon and name are left untouched, so the caller must not read them as a result.
bool CurrencyGoods(int type, std::string& icon, std::string& name) {
    struct Row {
        int type;
        const char* icon;
        const char* name;
    };
    static constexpr Row kRows[] = {{19, "xuejingshi", "血精"}, {34, "migongbibi", "远征币"},  {18, "jiban", "羁绊"},
                                    {1, "jinbibi", "金币"},     {10, "ronglianbi", "魂力"},    {3, "zuanshibi", "钻石"},
                                    {30, "laxiangbi", "蜡像币"}, {32, "shenqisuipian", "神器碎片"}};
    for (const Row& r : kRows)
        if (r.type == type) {
            icon = r.icon;
            name = r.name;
            return true;
        }
    return false;
}

std::string GradeSprite(int color) {
    static const char* kGrades[] = {"c", "b", "a", "s", "ss", "sss"};
    // Colours count from 1 and the array from 0: colour 1 gives \"c\", 6 gives \"sss\", and 0 or 7
    // gives an empty string instead of reading outside the array.
    return color >= 1 && color <= 6 ? kGrades[color - 1] : "";
}

namespace {
void SetIcon(const plat::Ref<plat::UITexture>& tex, std::string& shown, const std::string& key, AssetPtr (*load)(const std::string&),
             const std::string& name) {
    plat::UITexture* t = tex.Get();
    // The test is on name, not key, because an equipment key with no icon would still be
    // \"equip/\" and look filled.
    if (!t || name.empty() || shown == key) return;
    // Recorded before the load, so a picture that fails to load is also remembered and not
    // requested again.
    shown = key;
    t->SetTexture(Name(load(name)));
}
} // namespace

void SetPublicIcon(const plat::Ref<plat::UITexture>& tex, std::string& shown, const std::string& name) {
    SetIcon(tex, shown, name, &ResourceManager::GetPublicIcon, name);
}
void SetEquipIcon(const plat::Ref<plat::UITexture>& tex, std::string& shown, const std::string& icon) {
    // The prefix keeps an equipment icon and a hero icon of the same name apart when one texture
    // shows both in turn.
    SetIcon(tex, shown, "equip/" + icon, &ResourceManager::GetEquipIcon, icon);
}
void SetHeroIcon(const plat::Ref<plat::UITexture>& tex, std::string& shown, const std::string& icon) {
    SetIcon(tex, shown, "hero/" + icon, &ResourceManager::GetHeroIcon, icon);
}

// With star 3 and five objects, indexes 0 to 2 are switched on and 3 and 4 off. An unset reference
// is skipped but still takes up its position.
void ShowStars(const std::vector<plat::Ref<plat::GameObject>>& xx, int star) {
    for (size_t i = 0; i < xx.size(); ++i)
        if (plat::GameObject* s = xx[i].Get()) s->SetActive(int(i) < star);
}

void ShowHeroGrade(const plat::Ref<plat::GameObject>& heroGroup, const std::vector<plat::Ref<plat::GameObject>>& xx,
                   const plat::Ref<plat::UISprite>& colorImage, const StaticHeroVo& hero) {
    ScreenKit::Show(heroGroup, true);
    ShowStars(xx, hero.star);
    if (plat::UISprite* c = colorImage.Get()) {
        const std::string grade = GradeSprite(hero.color);
        // A colour without a grade leaves the sprite name as it was.
        if (!grade.empty()) c->SetSpriteName(grade);
        c->MakePixelPerfect();
    }
}

// The frame is disabled before the effect is loaded, so if the effect is missing the frame stays
// off and an error is logged. The offset of 50, -50 applies when the frame's origin is not its
// centre.
void EffectFrame(plat::UISprite* frame, int color, bool centredOrigin) {
    if (!frame) return;
    frame->SetEnabled(false);
    const std::string path = "Effects/zhuansheng/itemBg" + std::to_string(color);
    plat::GameObject* eft = PanelLoader::Instantiate(path, frame->gameObject());
    if (!eft) {
        plat::Log::Error("ShopUi: no frame effect " + path);
        return;
    }
    eft->SetLocalPosition(centredOrigin ? plat::Vec3{0, 0, 0} : plat::Vec3{50, -50, 0});
    eft->SetLocalScale({1, 1, 1});
    // The effect's widgets take the frame's own depth, so they are layered where the frame was.
    for (auto* w : eft->GetComponentsInChildren<plat::Widget>(true)) w->SetDepth(frame->depth());
}

void DestroyChildren(plat::GameObject* go) {
    if (!go || !go->runtime()) return;
    std::vector<plat::GameObject*> kids;
    // The pointers are collected first so that the loop does not walk the child list while Destroy
    // may be changing it.
    for (const auto& c : go->children()) kids.push_back(c.get());
    for (auto* c : kids) go->runtime()->Destroy(c);
}

// Null stands for both an unknown id and a table that is not there, so callers need one check;
// Hero and Item work the same way.
const StaticEquipVo* Equip(int id) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticEquipPool ? t->staticEquipPool->GetStaticDataVo(id) : nullptr;
}
const StaticHeroVo* Hero(int id) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(id) : nullptr;
}
const StaticItemVo* Item(int id) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(id) : nullptr;
}

int64_t Diamonds() { return DataPool::instance ? DataPool::instance->roleVo.rmb : 0; }

} // namespace ShopUi
