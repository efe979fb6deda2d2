#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "ui/panels/UIManager.h"

namespace testsupport {

// A scene's panel manager that records what the screens ask of it: every panel id asked for
// and closed, every tip, and the confirm dialogs, which the test answers in place of a player.
// `Manager` is the scene's own manager (UIManager, or the main scene's).
template <class Manager>
class SceneRecorder : public Manager {
public:
    struct Confirm {
        std::string text;
        CallBackFunctionWithObject ok, cancel;
        EventParam paramOK, paramCancel;
    };

    // Also shows the tip panel, for tests that look at the tip on the screen.
    bool showTips = false;
    // Records the confirm dialogs for the test to answer; false opens the real dialog.
    bool answerConfirms = true;

    using Manager::Create; // the opening with arguments, which comes through the override below
    plat::GameObject* Create(PANEL_ID id, int layer = UIManager::kDefaultLayer) override {
        asked.push_back(int(id));
        return Manager::Create(id, layer);
    }
    void Destroy(PANEL_ID id) override {
        closed.push_back(int(id));
        Manager::Destroy(id);
    }
    void CreateTipsPanel(const std::string& desc) override {
        tips.push_back(desc);
        if (showTips) Manager::CreateTipsPanel(desc);
    }
    // A recorded dialog stays "open" until one of its answers is called.
    void CreateConfirmPanel(const std::string& desc, const CallBackFunctionWithObject& OK, const EventParam& paramOK = {},
                            const CallBackFunctionWithObject& Cancel = {}, const EventParam& paramCancel = {},
                            const std::string& strTitle = "提示", const std::string& strOK = "确认",
                            const std::string& strCancel = "取消") override {
        if (!answerConfirms) {
            Manager::CreateConfirmPanel(desc, OK, paramOK, Cancel, paramCancel, strTitle, strOK, strCancel);
            return;
        }
        confirmOpen = true;
        confirms.push_back({desc, Answer(OK), Answer(Cancel), paramOK, paramCancel});
    }
    bool HasConfirmPanel() override { return answerConfirms ? confirmOpen : Manager::HasConfirmPanel(); }
    // The back key's last resort answers the recorded dialog as its Cancel button would.
    void PressConfirmCancel() override {
        if (!answerConfirms) return Manager::PressConfirmCancel();
        if (confirmOpen) confirms.back().cancel(confirms.back().paramCancel);
    }
    // OK on the latest dialog, with the parameter the screen gave it.
    void PressOK() {
        ASSERT_TRUE(confirmOpen) << "no confirm dialog open";
        confirms.back().ok(confirms.back().paramOK);
    }
    bool Asked(int id) const { return std::find(asked.begin(), asked.end(), id) != asked.end(); }

    std::vector<int> asked, closed;
    std::vector<std::string> tips;
    std::vector<Confirm> confirms;
    bool confirmOpen = false;

private:
    CallBackFunctionWithObject Answer(CallBackFunctionWithObject cb) {
        return CallBackFunctionWithObject::Keyed(this, ++answers_, [this, cb](const EventParam& v) {
            confirmOpen = false;
            if (cb) cb(v);
        });
    }
    std::uintptr_t answers_ = 0;
};

class RecordingSceneManager : public SceneRecorder<UIManager> {
public:
    PLAT_COMPONENT(RecordingSceneManager)
};

} // namespace testsupport
