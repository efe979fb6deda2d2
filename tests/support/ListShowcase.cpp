/*
 * Builds the showcase scene in the constructor and afterwards answers which row lies at a window's
 * edge. Component registration comes first, then the cell files, the root template and the widget
 * lookups, and last the data, since the later steps use what the earlier ones left. The cell
 * classes write their record number as label text and `RowAt` reads it back by world rectangle, so
 * a test checks what is laid out.
 */
#include "support/ListShowcase.h"

#include <cmath>
#include <filesystem>

#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"
#include "ui/lists/SelfProgressBar.h"
#include "ui/lists/SelfScrollBar.h"
#include "ui/lists/SelfScrollView.h"
#include "ui/lists/SelfScrollerBar.h"
#include "ui/lists/SelfScrollerView.h"
#include "ui/lists/SelfSlideBar.h"
#include "ui/lists/SelfWrapContent.h"
#include "ui/panels/PanelLoader.h"
#include "ui/widgets/TweenNumber.h"
#include "core/FeatureRegistry.h"
#include "ui/UiFeature.h"

namespace fs = std::filesystem;

namespace {

const fs::path kTemplates = fs::path(CLIENT_SOURCE_DIR) / "tests/ui/templates";

// Drag-list row and wrap-list item showing their record number.
class ShowcaseNumberCell : public SelfScrollBar {
public:
    PLAT_COMPONENT(ShowcaseNumberCell)
    void Fields(plat::FieldVisitor& v) override {
        // Without this call the base's own fields would be left out of the visit.
        SelfScrollBar::Fields(v);
        v.Field("label", label);
    }
    void Create(const EventParam& obj) override {
        // The record must hold exactly an int, as any_cast throws std::bad_any_cast on another
        // type. Without a label the record is not read.
        if (label) label->SetText(std::to_string(std::any_cast<int>(obj)));
    }
    plat::Ref<plat::UILabel> label;
};

class ShowcaseNumberItem : public SelfScrollerBar {
public:
    PLAT_COMPONENT(ShowcaseNumberItem)
    void Fields(plat::FieldVisitor& v) override {
        SelfScrollerBar::Fields(v);
        v.Field("label", label);
    }
    void Create(const EventParam& obj) override {
        if (label) label->SetText(std::to_string(std::any_cast<int>(obj)));
    }
    plat::Ref<plat::UILabel> label;
};

} // namespace

namespace testsupport {

ListShowcase::ListShowcase(StartupGame& game) : cache_(plat::FolderTemplateSource(kTemplates)) {
    plat::RegisterPlatformComponents();
    RegisterUiFeature(FeaturePhase::Components);
    plat::ComponentRegistry::Global().Register<ShowcaseNumberCell>();
    plat::ComponentRegistry::Global().Register<ShowcaseNumberItem>();
    // The one-by-one list loads its cells from the built-in resources.
    for (const char* cell : {"Mixed60", "Mixed100"})
        WriteFile(game.shippedDir() / "Showcase" / (std::string(cell) + ".json"),
                  ReadFile(kTemplates / "Showcase" / (std::string(cell) + ".json")));

    plat::Runtime& rt = game.runtime();
    rt.Create("Camera")->AddComponent<plat::UICamera>();
    root = cache_.Instantiate(rt, "Showcase/ListShowcase");
    game.Frame(0);
    vList = root->Find("VList")->GetComponent<SelfScrollView>();
    hList = root->Find("HList")->GetComponent<SelfScrollView>();
    wrap = root->Find("WrapList")->GetComponent<SelfScrollerView>();
    mixed = root->Find("MixedList")->GetComponent<SelfWrapContent>();
    slider = root->Find("Slider")->GetComponent<SelfSlideBar>();
    progress = root->Find("Progress")->GetComponent<SelfProgressBar>();
    number = root->Find("Number")->GetComponent<plat::UILabel>();

    for (int i = 0; i < 50; ++i) vList->AddChild(cache_.Load("Showcase/VCell"), i, {0, 0, -1});
    for (int i = 0; i < 30; ++i) hList->AddChild(cache_.Load("Showcase/HCell"), i, {0, 0, -1});
    std::vector<EventParam> records;
    for (int i = 0; i < 200; ++i) records.emplace_back(i);
    wrap->Init(cache_.Load("Showcase/WrapItem"), records, true);
    // A local copy lets the click handler capture the list's pointer instead of the showcase.
    SelfScrollerView* wrapList = wrap;
    plat::UIEventListener::Get(root->Find("BtnEnd"))->onClick = [wrapList](plat::GameObject*) { wrapList->MoveToEnd(); };
    // Every third record from 0 to 99 takes the Mixed100 cell: 34 of them, with 66 Mixed60
    // between.
    for (int i = 0; i < 100; ++i) mixed->SetData(i % 3 == 0 ? "Showcase/Mixed100" : "Showcase/Mixed60", i);
    mixed->Init();
    SelfSlideBar* s = slider;
    SelfProgressBar* p = progress;
    p->SetValue(0, 100, true, 240);
    // Adding 0.5 before the cut to int rounds to the nearest: a slider value of 0.426 gives 43.1
    // and so 43 of 100.
    slider->OnChanging = CallFunction::Keyed(this, 1, [s, p] { p->SetValue(int(s->NowValue() * 100 + 0.5f), 100, true, 240); });
    TweenNumber::Begin(number, 100, 130);
    game.Frame();
}

std::string ListShowcase::RowAtTop(const std::string& listName) const { return RowAt(listName, true); }
std::string ListShowcase::RowAtBottom(const std::string& listName) const { return RowAt(listName, false); }

// An unknown list name, a list without a UIPanel, or no row near the edge gives an empty string.
std::string ListShowcase::RowAt(const std::string& listName, bool top) const {
    const plat::GameObject* list = root->Find(listName);
    const plat::UIPanel* panel = list ? list->GetComponent<plat::UIPanel>() : nullptr;
    if (!panel) return {};
    const plat::Rect window = panel->WorldClipRect();
    // y grows upwards here, and the probe sits one unit inside the window: at y 100 with height
    // 400 it is 499 for the top, 101 for the bottom.
    const float edge = top ? window.y + window.height - 1 : window.y + 1;
    // Rows are drawn a little smaller than their pitch: widened by the gap, the nearest wins.
    std::string best;
    float bestDistance = 1e9f;
    for (const plat::UILabel* label : list->GetComponentsInChildren<plat::UILabel>()) {
        // A label counts when its direct parent carries a Widget, whose rectangle stands for the
        // row.
        const plat::Widget* cell = label->gameObject()->parent()->GetComponent<plat::Widget>();
        if (!cell) continue;
        const plat::Rect r = cell->WorldRect();
        // With rows at 0 to 96 and 100 to 196, an edge at 97 falls in both widened ranges; their
        // centres, 48 and 148, are 49 and 51 away, so the first row wins.
        if (edge < r.y - 4 || edge > r.yMax() + 4) continue;
        const float d = std::abs(r.center().y - edge);
        if (d < bestDistance) {
            bestDistance = d;
            best = label->text();
        }
    }
    return best;
}

} // namespace testsupport
