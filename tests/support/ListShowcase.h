#pragma once
#include <string>

#include "platform/templates/TemplateCache.h"
#include "support/StartupGame.h"

namespace plat {
class GameObject;
class UILabel;
} // namespace plat
class SelfProgressBar;
class SelfScrollView;
class SelfScrollerView;
class SelfSlideBar;
class SelfWrapContent;

namespace testsupport {

// The lists showcase of tests/ui/templates/Showcase on a 720 x 1280 screen, filled: a drag list
// of 50 rows overlapped by a horizontal one of 30, a wrap list of 200 with an end button, a
// one-by-one list of 100 mixed heights, a slider driving a progress bar, a rolling number and an
// aligned row. Rows show their record number.
class ListShowcase {
public:
    explicit ListShowcase(StartupGame& game);

    // The text of the row under the window's top (or bottom) edge of a vertical list panel.
    std::string RowAtTop(const std::string& listName) const;
    std::string RowAtBottom(const std::string& listName) const;

    plat::GameObject* root = nullptr;
    SelfScrollView* vList = nullptr;
    SelfScrollView* hList = nullptr;
    SelfScrollerView* wrap = nullptr;
    SelfWrapContent* mixed = nullptr;
    SelfSlideBar* slider = nullptr;
    SelfProgressBar* progress = nullptr;
    plat::UILabel* number = nullptr;

private:
    std::string RowAt(const std::string& listName, bool top) const;

    plat::TemplateCache cache_;
};

} // namespace testsupport
