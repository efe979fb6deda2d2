#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "HomeFixture.h"

class JiaYuanHousePanel;
class JiaYuanHeroCell;

// The home fixture with owned heroes (index 10 + template), hero rows 1, 2 and 3 with colour 6,
// the talk tables empty unless a test adds rows, a 3 x 3 house floor and a bag.
class ResidentTest : public HomeTest {
protected:
    ResidentTest();

    static nlohmann::json Partner(int kind, int param, int hero, int64_t start, int templateId) {
        return {{"a", kind}, {"b", param}, {"c", hero}, {"d", start}, {"e", templateId}};
    }
    // A house resident: owned hero 10 + template.
    static nlohmann::json Resident(int templateId, int64_t start) { return Partner(1, 0, 10 + templateId, start, templateId); }

    void OwnHero(int templateId, int level = 10, int pinjie = 0);
    void SelfTalk(int templateId, const std::string& lines);
    void PairTalk(int id, int hero1, int hero2, const std::vector<std::string>& lines);
    void SpeedUpCards(int n);
    // The house floor: `blocked` tiles of the size x size floor are furniture.
    void HouseFloor(const std::vector<std::pair<int, int>>& blocked = {}, int size = 3);
    JiaYuanHousePanel* OpenHouse(int type = 0);
    JiaYuanHeroCell* Cell(JiaYuanHousePanel* house, size_t i);
    // The text of a cell's bubble once it had time to open, empty when it stays closed.
    std::string Bubble(const JiaYuanHeroCell* cell);
};
