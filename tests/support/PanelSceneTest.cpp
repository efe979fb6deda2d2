/*
 * Holds the parts of the scene fixture that need no template parameter: registration, request
 * filtering, panel ids and listener clicks.
 */
#include "support/PanelSceneTest.h"

#include "platform/widgets/UIEventListener.h"
#include "ui/panels/BasePanel.h"

namespace testsupport {

SceneRegistration::SceneRegistration(void (*registerFeature)()) {
    RegisterSceneComponents();
    RegisterOnce(registerFeature);
}

std::vector<nlohmann::json> RequestsWith(const FakeSession& session, int pktId) {
    std::vector<nlohmann::json> out;
    // Frames without a pktId are passed over.
    for (const auto& j : session.RequestJson())
        if (j.contains("pktId") && j["pktId"] == pktId) out.push_back(j);
    return out;
}

std::vector<int> OpenPanelIds(const UIManager& ui) {
    std::vector<int> ids;
    // Empty references are skipped; the rest must carry a BasePanel.
    for (const auto& ref : ui.goList)
        if (ref) ids.push_back(ref->GetComponent<BasePanel>()->intPanelId);
    return ids;
}

void ClickListener(plat::GameObject* go) {
    // A failed ASSERT returns from this function alone, so the calling test runs on.
    ASSERT_TRUE(go);
    auto* l = plat::UIEventListener::Get(go);
    ASSERT_TRUE(l->onClick);
    l->onClick(go);
}

void InstallTemplatesAsAssets(plat::TemplateCache& cache) {
    // The loader captures a reference, so `cache` must outlive the installation.
    AssetSource::Install({{}, [&cache](const std::string& path) { return cache.Load(path); }});
}

} // namespace testsupport
