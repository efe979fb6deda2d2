#pragma once
#include <string>
#include <string_view>

// What the choice of a panel's template depends on besides the id.
struct PanelPathFacts {
    bool inReview = false;  // store-review build
    int platId = 0;         // the build's platform id
    int zhuanshen = 0;      // the role's rebirth count
    int openLevel = 0;      // the campaign level the unlock gate compares (the idle level)
    int zhuanshengXZ = 7;   // the wax museum's rebirth threshold
    int fubenOpenLevel = 0; // the campaign's highest opened level: every level below it is cleared
};

// The outcome for one id: a template path, or a refusal with the tip to show, or neither
// (the id has no template).
struct PanelPathChoice {
    std::string path;
    std::string tip;
};

// Panel id -> template path, fixed in the program; a few ids pick between two paths by build or
// progress, and two carry an unlock check of their own.
class PanelTemplateTable {
public:
    // The fixed row of an id, empty when the id has none.
    static std::string_view TablePath(int panelId);
    static PanelPathChoice SelectPath(int panelId, const PanelPathFacts& facts);
    // Suffix of the settings template for the build: "2" in review, none on platforms 0, 2, 4, else "3".
    static std::string LoadSetPanelIndex(bool inReview, int platId);
    static int RowCount();
};
