#pragma once
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/device/Folders.h"
#include "startup/config/StaticDataPool.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

// A headless game whose shipped folder holds the sample hero of res/Heros/hero0001 and whatever
// a test writes, hero tables made by hand, and the hero components registered.
class HeroViewFixture : public ::testing::Test, public testsupport::TestGame {
protected:
    HeroViewFixture();
    ~HeroViewFixture() override;

    void AddHero(int id, const std::string& icon);
    void AddSkin(int heroId, int pifuId, const std::string& icon);
    void Write(const std::string& relative, const std::string& text);

    testsupport::TempDir shipped;
    plat::Folders folders;
    StaticDataPool tables;
    testsupport::LogCapture log;
};
