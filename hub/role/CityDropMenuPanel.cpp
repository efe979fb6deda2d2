/*
 * Fills the drop-down with provinces or with the cities of one province. Create stores the menu
 * type and the province, and ShowView later turns them into rows through Entries. Each row carries
 * its menu type along with the name, so a receiver can tell the two menus apart.
 */
#include "hub/role/CityDropMenuPanel.h"

#include "startup/config/StaticCitySetPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/rewards/DropMenuVo.h"

void CityDropMenuPanel::Fields(plat::FieldVisitor& v) {
    BaseDropMenuPanel::Fields(v);
    v.Field("group", group);
}

void CityDropMenuPanel::Create(const std::string& tp, const std::string& province) {
    BaseDropMenuPanel::Create(tp);
    // Has to be set before ShowView runs, because the city list is looked up by it.
    name1 = province;
}

void CityDropMenuPanel::SetPosition(float x, float y, float z) {
    if (plat::GameObject* g = group.Get()) g->SetLocalPosition({x, y, z});
}

std::vector<std::string> CityDropMenuPanel::Entries(const StaticCitySetPool* pool, const std::string& type,
                                                    const std::string& province) {
    if (!pool) return {};
    if (type == "cityname1") return pool->cityname1;
    if (type == "cityname2") {
        const StaticCitySetVo* row = pool->GetStaticDataVo(province);
        return row ? row->name2 : std::vector<std::string>{};
    }
    return {};
}

// Reached through the base's start, which already dispatches it.
void CityDropMenuPanel::ShowView() {
    EndlessScrollView* list = myScroller.Get();
    if (!list) return;
    const StaticDataPool* tables = StaticDataPool::instance;
    // Old rows go first, so showing the menu again does not append to them.
    list->Remove();
    for (const std::string& e : Entries(tables ? tables->staticCitySetPool.get() : nullptr, menuType, name1))
        list->AddChild(kBarPath, std::any(DropMenuVo{e, menuType}));
    list->Init();
}
