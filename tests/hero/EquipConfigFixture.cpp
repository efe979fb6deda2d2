/*
 * Prepares the state the wardrobe tests share: registered screen components, equipment tables, two
 * new models and the sources through which equipment code sees heroes and line-ups. The helpers
 * then fill it: Row adds table rows, Piece builds a loose piece, and Bag and Save also put what
 * they build into the models. A piece refers to its row by template id, so a test adds the row
 * first unless a missing row is its subject.
 */
#include "EquipConfigFixture.h"

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/FeatureRegistry.h"
#include "equip/EquipFeature.h"
#include "equip/info/EquipPanelUi.h"
#include "equip/model/EquipModel.h"
#include "equip/save/EquipSaveModel.h"
#include "hero/HeroFeature.h"
#include "platform/templates/ComponentRegistry.h"
#include "support/SceneSteps.h"
#include "support/EquipRows.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticEquipPool.h"
#include "startup/config/StaticEquipTaoZhuangPool.h"
#include "startup/config/StaticEquipStrengPool.h"
#include "ui/text/EquipVo.h"

namespace {
void RegisterWardrobeScreens() {
    RegisterEquipFeature(FeaturePhase::Components);
    RegisterHeroFeature(FeaturePhase::Components);
}
} // namespace

EquipConfigTest::EquipConfigTest() {
    testsupport::RegisterOnce(&RegisterWardrobeScreens);
    testsupport::MakeTables(tables.staticEquipPool, tables.staticEquipTaoZhuangPool, tables.staticEquipStrengPool);
    DataPool& pool = *game().dataPool;
    pool.equipModel = MakeOwnedService<EquipModel>();
    pool.equipSaveModel = MakeOwnedService<EquipSaveModel>();
    // This pointer and HeroLineUps::current refer to members of the fixture, so a test can change
    // wearers or lineUp later and the screens see it.
    EquipHeroSource::current = &wearers;
    EquipPanelUi::hooks.playSound = [](const std::string&) {};
    HeroLineUps::current = &lineUp;
}

EquipConfigTest::~EquipConfigTest() {
    // The destructor body runs before the members are destroyed, so lineUp and wearers still exist
    // while the screens go down.
    runtime().Destroy(ui->gameObject());
    Frame();
}

StaticEquipVo& EquipConfigTest::Row(int id, int wareType, int taozhuangId) {
    StaticEquipVo& r = testsupport::AddEquipRow(tables, id, wareType, 3, taozhuangId, 5, "装备" + std::to_string(id));
    r.icon = "equip_" + std::to_string(id);
    return r;
}

std::shared_ptr<EquipVo> EquipConfigTest::Piece(int index, int tpl, int att, double value, int streng) {
    auto vo = std::make_shared<EquipVo>();
    vo->index = index;
    vo->equipTemlateId = tpl;
    vo->strengLevel = streng;
    vo->attributes = {{att, value}};
    return vo;
}

std::shared_ptr<EquipVo> EquipConfigTest::Bag(int index, int tpl, int att, double value) {
    auto vo = Piece(index, tpl, att, value);
    // Model and caller share one object, so a test can raise the very piece that lies in the bag.
    game().dataPool->equipModel->items.push_back(vo);
    return vo;
}

std::shared_ptr<EquipSaveVo> EquipConfigTest::Save(int index, const std::string& name,
                                                   std::vector<std::shared_ptr<EquipVo>> pieces) {
    auto s = std::make_shared<EquipSaveVo>();
    s->index = index;
    s->pageName = s->name = name;
    s->equips = std::move(pieces);
    EquipSaveModel& m = *game().dataPool->equipSaveModel;
    m.cells.push_back(s);
    // Cells and indexs grow together, which keeps the stored order in step with the
    // configurations.
    m.indexs.push_back(index);
    return s;
}

std::vector<int> EquipConfigTest::Indexes(const std::vector<std::shared_ptr<EquipVo>>& list) const {
    std::vector<int> out;
    // A null entry becomes 0 instead of being skipped, so places in the result match the list.
    for (const auto& e : list) out.push_back(e ? e->index : 0);
    return out;
}
