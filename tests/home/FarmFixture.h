#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "HomeFixture.h"

class JiaYuanFarmCell;
class JiaYuanFarmPanel;

// The home with field rows: level 1 grows gold (1) and diamonds (3, the zuanshishu seed),
// level 2 also bond points (18) and a weight-0 artifact (32); a breed costs 100 gold and
// five re-breeds are allowed. Dwelling level 3 opens three fields. The bag may hold items.
class FarmTest : public HomeTest {
protected:
    FarmTest();

    // The own home with these fields (levels, crops, end times), breeds used and gold.
    void Fields(const std::vector<int>& levels, const std::vector<std::string>& crops, const std::vector<int64_t>& ends,
                int flash = 0, int homeLevel = 3);
    void Give(int32_t itemId, int count = 1);
    JiaYuanFarmPanel* OpenFarm();
    JiaYuanFarmCell* CellOf(JiaYuanFarmPanel* farm, int index) const;
    std::vector<std::string> Tips() const { return ui->tips; }
};
