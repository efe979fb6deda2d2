/*
 * Helpers that turn table rows into what the achievement views draw. The lookups return empty
 * results or null while the tables are not loaded, so callers must check. The drawing helpers
 * overwrite or hide what a reused widget showed before.
 */
#include "shop/achievement/AchievementUi.h"

#include <algorithm>

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Split.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticAchievementPool.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticTitlePool.h"
#include "ui/rewards/DropItem.h"

namespace AchievementUi {

std::vector<Series> SeriesOf(int32_t tab) {
    const StaticDataPool* t = StaticDataPool::instance;
    if (!t || !t->staticAchievementPool) return {};
    std::vector<Series> out;
    for (const StaticAchievementVo* row : t->staticAchievementPool->GetStaticDataVoByGroup(tab)) {
        // `front()` is valid because a series is created with its first row. Rows of types 1, 2, 1
        // give two series, the first holding both rows of type 1, even though they are not
        // adjacent.
        auto it = std::find_if(out.begin(), out.end(), [&](const Series& s) { return s.front()->type == row->type; });
        if (it == out.end()) out.push_back({row});
        else it->push_back(row);
    }
    return out;
}

const StaticTitleVo* TitleOf(const StaticAchievementVo& step) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticTitlePool ? t->staticTitlePool->GetStaticDataVo(step.titleId) : nullptr;
}

void SetPicture(const plat::Ref<plat::UITexture>& ref, const std::string& name) {
    plat::UITexture* tex = ref.Get();
    if (!tex) return;
    if (name.find("..") != std::string::npos || name.find_first_of("/\\") != std::string::npos) {
        plat::Log::Error("AchievementUi: title picture \"" + name + "\" names another folder; not drawn");
        // Cleared so that a reused widget does not keep the previous title's picture.
        tex->SetTexture("");
        return;
    }
    const AssetPtr pic = name.empty() ? nullptr : ResourceManager::GetChengJiu(name);
    // Uses the loaded asset's own name when it is a texture; otherwise the table's name is passed
    // on as it is.
    tex->SetTexture(pic && pic->kind == plat::AssetKind::Texture ? pic->name : name);
}

void FillRewards(const std::vector<plat::Ref<DropItem>>& drops, const std::string& rewards, bool ifBi) {
    for (const plat::Ref<DropItem>& d : drops)
        if (DropItem* item = d.Get()) item->gameObject()->SetActive(false);
    size_t next = 0;
    for (const std::string& r : plat::Split(rewards, "#")) {
        if (r.empty()) continue;
        if (next >= drops.size()) break;
        DropItem* item = drops[next++].Get();
        // A missing icon still uses up its slot and that slot's reward, so later rewards keep
        // their positions.
        if (!item) continue;
        item->gameObject()->SetActive(true);
        item->Create(r, ifBi);
    }
}

void ClearChildren(plat::GameObject* go) {
    if (!go || !go->runtime()) return;
    // Testing before decrementing visits 2, 1, 0 for three children and nothing for none. Going
    // backwards keeps the remaining indexes valid even if a removal shortens the list.
    for (size_t i = go->childCount(); i-- > 0;) go->runtime()->Destroy(go->GetChild(i));
}

} // namespace AchievementUi
