#pragma once
#include "ui/panels/PANEL_ID.h"

struct StaticGuanKaJuQingVo;

// What the story dialog (3004) is opened with to play one level or opening story
// (JuQingDialogPanel::CreateGuanKa); none leaves the dialog empty.
struct JuQingDialogArgs {
    static constexpr PANEL_ID panel = PANEL_ID::JuQingDialogPanel;
    // The open-system row of a new role's opening story.
    static constexpr int kOpeningStory = -1;

    const StaticGuanKaJuQingVo* story = nullptr;
};
