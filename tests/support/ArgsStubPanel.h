#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/panels/BasePanel.h"
#include "ui/panels/PanelArgs.h"

namespace testsupport {

// A bare panel of another feature that keeps every record it is opened with, in order, so that
// a test sees what the screen under test handed over (PanelSceneTest::ArgsStub).
class ArgsStubPanel : public BasePanel {
public:
    PLAT_COMPONENT(ArgsStubPanel)
    void OnArgs(const PanelArgs& args) override {
        records.push_back(args);
        if (onArgs) onArgs(ToInt(panelId), args);
    }
    // The last record when it is a T; none when there is none.
    template <class T>
    const T* Last() const {
        return records.empty() ? nullptr : records.back().As<T>("ArgsStubPanel");
    }
    std::vector<PanelArgs> records;
    // Sees every stub's records as they come, with the stub's panel id, for a test that keeps
    // the openings of several panels in one order; the test empties it when done.
    static inline std::function<void(int panelId, const PanelArgs& args)> onArgs;
};

// The stub's template at the id's table path, the component registered.
std::string ArgsStubPanelTemplate(int panelId, bool tween = true);

} // namespace testsupport
