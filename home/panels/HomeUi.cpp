/*
 * Gives the home screens stateless helpers for text and time formatting, checked picture paths,
 * cost and bag checks, and the notch offset. Those that read session data accept a missing pool or
 * model: the checks then answer false and the drawing steps do nothing.
 */
#include "home/panels/HomeUi.h"

#include <algorithm>
#include <charconv>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "home/model/JiaYuanModel.h"
#include "hub/bag/PackageModel.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "platform/runtime/Log.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

namespace HomeUi {

std::string EscapeMarkup(const std::string& text) {
    // A zero-width space after every "[" keeps the name's look and breaks any tag.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out.push_back(c);
        if (c == '[') out += "\u200B";
    }
    return out;
}

std::string Clock(int64_t ms) {
    const int64_t s = ms / 1000;
    // Hours do not wrap at a day, and part seconds are cut: 90,061,999 ms is 90,061 s and gives
    // "25:01:01".
    return std::to_string(s / 3600) + ":" + AITool::SetNumTo2Lenth(int(s % 3600 / 60)) + ":" + AITool::SetNumTo2Lenth(int(s % 60));
}

bool SetPicture(plat::UITexture* texture, const std::string& path) {
    if (!texture) return false;
    bool safe = !path.empty() && path.front() != '/' && path.find('\\') == std::string::npos;
    // Compares each part between slashes as a whole: "a/../b" is refused at its second part, while
    // "a..b/c" passes. After a trailing slash start equals the size, where compare is still valid
    // and sees an empty part.
    for (size_t start = 0; safe && start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0) safe = false;
        start = end + 1;
    }
    if (!safe) {
        plat::Log::Error("home picture \"" + path + "\" refused: outside the picture folder");
        return false;
    }
    texture->SetTexture(path);
    return true;
}

bool CanPayLevelUp(int64_t exp, int64_t gold) {
    const JiaYuanModel* own = JiaYuanModel::Own();
    const DataPool* pool = DataPool::instance;
    if (!own || !pool) return false;
    // Experience is tested first, so when both are short only its tip appears. The comma operator
    // shows the tip and then returns false.
    if (own->canUseExp < exp) return ScreenKit::Tip("家园经验不足"), false;
    if (int64_t(pool->roleVo.gold) < gold) return ScreenKit::Tip("金币不足"), false;
    return true;
}

bool HasItem(int32_t itemId) {
    const DataPool* p = DataPool::instance;
    return p && p->packageModel && p->packageModel->GetItemByTemplateId(itemId) != nullptr;
}

void SetHeroHead(plat::UITexture* head, int32_t templateId) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
    if (!head || !row) return;
    // Takes the name of the icon asset when there is one, otherwise a path built from the table's
    // icon name.
    const AssetPtr icon = ResourceManager::GetHeroIcon(row->icon);
    head->SetTexture(icon ? icon->name : "PicRes/heroIcon/" + row->icon);
}

void ApplyNotch(const plat::Ref<plat::GameObject>& notchField, const char* screen) {
    const std::string stored = localStorage::getItem("NotichHeight");
    float height = 0;
    if (!stored.empty()) {
        // The whole text must be consumed: "88" gives 88, while "88px" stops early, is logged and
        // counts as 0.
        const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), height);
        if (ec != std::errc() || end != stored.data() + stored.size()) {
            plat::Log::Error(std::string(screen) + ": notch height \"" + stored + "\" unreadable; 0 used");
            height = 0;
        }
    }
    if (GameMain* gm = GameMain::instance) gm->notchSize = {0, height, 0};
    if (plat::GameObject* n = notchField.Get()) {
        const plat::Vec3 p = n->localPosition();
        // Sets y outright instead of subtracting from it, so repeated calls with the same height
        // do not push the bar further down.
        n->SetLocalPosition({p.x, -height, p.z});
    }
}

} // namespace HomeUi
