#pragma once
#include <string>
#include <vector>

#include "ui/panels/BaseDropMenuPanel.h"

class StaticCitySetPool;

// The province or city menu (310) of the settings panel: "cityname1" lists the provinces,
// "cityname2" the cities of `name1`. A chosen row raises DropMenuEvent for the settings panel.
class CityDropMenuPanel : public BaseDropMenuPanel {
public:
    PLAT_COMPONENT(CityDropMenuPanel)

    static constexpr const char* kBarPath = "UI/SetPanel/CityDropMenuBar";

    void Fields(plat::FieldVisitor& v) override;
    using BaseDropMenuPanel::Create;
    void Create(const std::string& tp, const std::string& province);
    void SetPosition(float x, float y, float z);
    void ShowView() override;
    // The entries of a menu type; a province without a row lists nothing.
    static std::vector<std::string> Entries(const StaticCitySetPool* pool, const std::string& type,
                                            const std::string& province);

    plat::Ref<plat::GameObject> group;
    std::string name1;
};
