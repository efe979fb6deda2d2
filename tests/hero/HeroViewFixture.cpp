/*
 * Prepares a game on a temporary shipped folder, into which the sample hero and one view template
 * are copied, so tests can add files without touching the source tree. Tables are filled by hand
 * through AddHero() and AddSkin(), and the destructor undoes the process-wide installs.
 */
#include "HeroViewFixture.h"

#include <fstream>

#include "core/AssetSource.h"
#include "core/localStorage.h"
#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "platform/anim/ArmatureFactory.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/SpriteAtlas.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"

namespace fs = std::filesystem;

HeroViewFixture::HeroViewFixture()
    : folders(shipped.path(), dataDir()), tables([](const std::string&) { return std::optional<std::string>(); }) {
    localStorage::Install(&folders);
    AssetSource::Install({});
    plat::RegisterPlatformComponents();
    RegisterHeroFeature(FeaturePhase::Components);
    plat::ArmatureFactory::Instance().Clear();
    fs::create_directories(shipped.path() / "Heros");
    fs::copy(fs::path(CLIENT_SOURCE_DIR) / "res/Heros/hero0001", shipped.path() / "Heros/hero0001",
             fs::copy_options::recursive);
    fs::create_directories(shipped.path() / "UI/BattlePanel");
    fs::copy(fs::path(CLIENT_SOURCE_DIR) / "res/UI/BattlePanel/HeroActiveView.json",
             shipped.path() / "UI/BattlePanel/HeroActiveView.json");
    tables.staticHeroPool = std::make_unique<StaticHeroPool>();
    tables.staticPiFuPool = std::make_unique<StaticPiFuPool>();
}

HeroViewFixture::~HeroViewFixture() {
    // The storage points at the folders member, so it is detached before that member is destroyed.
    localStorage::Install(nullptr);
    plat::ArmatureFactory::Instance().Clear();
    plat::SpriteAtlas::Clear();
}

void HeroViewFixture::AddHero(int id, const std::string& icon) {
    StaticHeroVo& row = tables.staticHeroPool->datapool.emplace_back();
    row.templeteId = id;
    row.icon = icon;
}

void HeroViewFixture::AddSkin(int heroId, int pifuId, const std::string& icon) {
    StaticPiFuVo& row = tables.staticPiFuPool->datapool.emplace_back();
    row.heroId = heroId;
    row.pifuId = pifuId;
    row.icon = icon;
}

// Creates the missing parent folders first. The stream is a temporary that closes at the end of
// the statement, so the file is complete on return, and binary mode keeps line ends as given.
void HeroViewFixture::Write(const std::string& relative, const std::string& text) {
    const fs::path path = shipped.path() / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
