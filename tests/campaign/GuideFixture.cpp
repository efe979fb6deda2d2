/*
 * Builds the scene that the story, tutorial and tip tests share, and gives them short helpers for
 * table rows and panel lookups. The constructor registers components, installs the hooks, fills
 * the role data and finally opens a session, so a test body starts with a connected client. The
 * idle level and rebirth count come from fixture fields through hooks, which lets a test change
 * them at any moment.
 */
#include "GuideFixture.h"

#include "account/role/CreateRolePanel.h"
#include "account/share/TapTapPanel.h"
#include "battle/BattleFeature.h"
#include "campaign/guide/GuideManager.h"
#include "campaign/story/JuQingDialogPanel.h"
#include "campaign/story/JuQingGuoGuanView.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/OwnedService.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "hero/view/SpineHeroView.h"
#include "platform/templates/ComponentRegistry.h"
#include "startup/config/StaticGameLevelPool.h"
#include "startup/config/StaticHeroPool.h"
#include "support/HeroRecords.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/UnlockTables.h"
#include "support/RegisterFeatures.h"

namespace {
// Runs the battle and hero features in their component phase alone, then adds three components by
// hand. It is a plain function because the base fixture takes it by address in its options.
void RegisterGuideScene() {
    RegisterBattleFeature(FeaturePhase::Components);
    RegisterHeroFeature(FeaturePhase::Components);
    plat::ComponentRegistry& r = plat::ComponentRegistry::Global();
    r.Register<SpineHeroView>();
    r.Register<CreateRolePanel>();
    r.Register<TapTapPanel>();
}
} // namespace

GuideFixture::GuideFixture() : PanelSceneTest({.registerFeature = &RegisterGuideScene, .templatesAsAssets = true}) {
    ui->answerConfirms = false;
    InstallUnlockTableHooks(UIManager::hooks);
    // Looks the model up at each call instead of capturing it, so the hook can be installed before
    // the model exists; until then it returns null.
    UIManager::hooks.openSystemModel = []() -> OpenSystemModel* {
        return DataPool::instance ? DataPool::instance->openSystemModel.get() : nullptr;
    };
    testsupport::RegisterComponents(ClientLayer::campaign());
    GuideManager::guideOpen = true;
    DataPool& pool = *game().dataPool;
    // An existing model is kept; one is made only when the pool has none.
    if (!pool.openSystemModel) pool.openSystemModel = MakeOwnedService<OpenSystemModel>();
    // Both hooks capture the fixture and read its fields when called, so setting guaji or
    // zhuanshen in a test takes effect at the next read.
    pool.hooks.guajiLevel = [this] { return guaji; };
    pool.hooks.zhuanshen = [this] { return zhuanshen; };
    pool.roleVo.roleId = "1001";
    pool.roleVo.roleName = "勇者";
    // The order matters: the connection is requested, the fake session accepts it, and the frame
    // lets the client handle the opening.
    Connect();
    session().AcceptOpen();
    Frame();
}

GuideFixture::~GuideFixture() = default;

void GuideFixture::Hero(int templeteId, const std::string& name) { testsupport::AddHeroRow(tables, templeteId, name); }

const StaticGameLevelVo& GuideFixture::Level(int id, int chapterId, const std::string& name, const std::string& juqing) {
    if (!tables.staticGameLevelPool) tables.staticGameLevelPool = std::make_unique<StaticGameLevelPool>();
    // Indexing creates the list for a new id, and a repeated call appends a further row rather
    // than replacing the first. The returned reference points into that list, so use it before
    // adding another row to the same id.
    auto& rows = tables.staticGameLevelPool->datapool[id];
    StaticGameLevelVo& row = rows.emplace_back();
    row.id = id;
    row.chapterId = chapterId;
    row.danci = 4;
    row.name = name;
    row.juqing = juqing;
    return row;
}

JuQingDialogPanel* GuideFixture::Dialog() const {
    // A panel that is not open gives null, as does one without the component.
    plat::GameObject* go = Panel(PANEL_ID::JuQingDialogPanel);
    return go ? go->GetComponent<JuQingDialogPanel>() : nullptr;
}

JuQingGuoGuanView* GuideFixture::PassView() const {
    plat::GameObject* go = Panel(PANEL_ID::JUQING_GUOGUAN);
    return go ? go->GetComponent<JuQingGuoGuanView>() : nullptr;
}

void GuideFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}
