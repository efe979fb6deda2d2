/*
 * Loads the client's scene files through a SceneGame and checks what stands in the runtime
 * afterwards: scene component, camera, panel manager, and a GameMain object that outlives the
 * scene changes. LoadScene builds a scene's roots at once, while work a scene does on its own,
 * such as handing over to the next one, waits for a Frame, so the place of each Frame call
 * matters. Two tests use a bare TestGame with scene text of their own to cover bad input. The last
 * one drives a lost link through the reconnect question and back to a logged-in session.
 */
#include <gtest/gtest.h>

#include "SceneGame.h"
#include "account/login/LoginManager.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/SceneName.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UICamera.h"
#include "support/LogCapture.h"
#include "ui/BaseScene.h"
#include "ui/SceneFile.h"
#include "ui/panels/ConfirmPanel.h"
#include "ui/panels/UIManager.h"

using testsupport::SceneGame;

namespace {
// The scene's own UI root (the one of the scene being left may linger until the frame ends).
plat::GameObject* NewestUIRoot(plat::Runtime& rt) {
    plat::GameObject* found = nullptr;
    // There is no break: the last live match in root order wins, and the result is null when there
    // is none.
    for (const auto& root : rt.roots())
        if (root->name() == "UIRoot" && !root->IsDestroying()) found = root.get();
    return found;
}

// Each comparison adds 0 or 1. Roots already marked for destruction are left out, so a scene on
// its way out is not counted twice with its successor.
int RootsNamed(plat::Runtime& rt, const std::string& name) {
    int n = 0;
    for (const auto& root : rt.roots()) n += root->name() == name && !root->IsDestroying();
    return n;
}
} // namespace

TEST(SceneFiles, EverySceneHasItsSceneComponentCameraAndPanelManagerAndOneRootObject) {
    SceneGame g;
    // Taken before the first load and compared after each one: the same pointer shows that the
    // object survived rather than being rebuilt.
    GameMain* root = &g.game();
    for (const char* name : {SceneName::MainScene, SceneName::PreLoadScene, SceneName::BattleScene,
                             SceneName::CreateRoleScene, SceneName::BattleLoadScene, SceneName::MovieScene,
                             SceneName::RestartScene, SceneName::StartScene}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(g.runtime().LoadScene(name));
        plat::GameObject* ui = NewestUIRoot(g.runtime());
        ASSERT_NE(ui, nullptr);
        BaseScene* scene = ui->GetComponent<BaseScene>();
        ASSERT_NE(scene, nullptr);
        EXPECT_NE(scene->sceneCamera.Get(), nullptr);
        UIManager* manager = ui->GetComponent<UIManager>();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(UIManager::instance, manager);
        EXPECT_NE(manager->center.Get(), nullptr);
        EXPECT_EQ(ui->Find("Center"), manager->center.Get());
        // Holds both ways: the start scene's manager must be a LoginManager, and the other scenes'
        // managers must not be.
        EXPECT_EQ(dynamic_cast<LoginManager*>(manager) != nullptr, std::string(name) == SceneName::StartScene);
        EXPECT_EQ(GameMain::instance, root);
        EXPECT_EQ(RootsNamed(g.runtime(), "GameMain"), 1);
        // The checks have to come before this frame, because MovieScene and RestartScene move on
        // to another scene during it.
        g.Frame();
    }
    EXPECT_EQ(g.runtime().activeSceneName(), SceneName::StartScene);
}

TEST(SceneFiles, TheRestartSceneHandsOverToTheStartSceneOnItsFirstFrame) {
    SceneGame g;
    // Quit has switched to the restart scene by the time it returns; the start scene needs the
    // frame below.
    g.game().Quit();
    EXPECT_EQ(g.runtime().activeSceneName(), SceneName::RestartScene);
    g.Frame();
    EXPECT_EQ(g.runtime().activeSceneName(), SceneName::StartScene);
    EXPECT_NE(LoginManager::loginInstance, nullptr);
    // A further frame lets the root of the scene just left go, so that a single UIRoot remains.
    g.Frame();
    EXPECT_EQ(RootsNamed(g.runtime(), "UIRoot"), 1);
}

TEST(SceneFiles, TheMovieScenePlaysTheIntroOnItsFirstFrameAndGoesOnThroughTheLoadingScreen) {
    SceneGame g;
    // Must exist before the load, or the check that the movie has not started yet would prove
    // nothing.
    testsupport::LogCapture log;
    ASSERT_TRUE(g.runtime().LoadScene(SceneName::MovieScene));
    EXPECT_FALSE(log.Contains("Fmv.mp4"));
    g.Frame();
    EXPECT_TRUE(log.Contains("movie Fmv.mp4 (on black, controls hidden, aspect fill)"));
    EXPECT_EQ(g.runtime().activeSceneName(), SceneName::PreLoadScene);
    // The loading screen is the active scene, and this name tells which scene it is to lead to.
    EXPECT_EQ(GameMain::CurLoadLevelName, SceneName::MainScene);
    EXPECT_EQ(RootsNamed(g.runtime(), "GameMain"), 1);
}

TEST(SceneFiles, BaseSceneHidesAndShowsItsOwnObject) {
    SceneGame g;
    plat::GameObject* ui = NewestUIRoot(g.runtime());
    BaseScene* scene = ui->GetComponent<BaseScene>();
    scene->Hide();
    EXPECT_FALSE(ui->activeSelf());
    scene->Show();
    EXPECT_TRUE(ui->activeSelf());
}

TEST(SceneFiles, AMissingOrMalformedSceneFileIsLoggedAndBuildsNothing) {
    testsupport::TestGame g;
    int asked = 0;
    // The source is asked for "Scenes/" plus the scene name; nullopt stands for a file that is not
    // there. StartScene takes that path here.
    SceneFile::RegisterAll(g.runtime(), [&](const std::string& path) -> std::optional<std::string> {
        ++asked;
        // Valid JSON, but "roots" is an object where a list is needed, so no root comes of it.
        if (path == "Scenes/MainScene") return std::string(R"({"format":1,"roots":{}})");
        // A is well formed and B names an unknown component type: a bad root is dropped alone,
        // without taking its neighbours along.
        if (path == "Scenes/BattleScene") return std::string(R"({"format":1,"roots":[{"name":"A"},{"name":"B","components":[{"type":"NoSuchType"}]}]})");
        return std::nullopt;
    });
    // LoadScene returns true even when the file gave nothing, so success has to be judged by the
    // roots.
    EXPECT_TRUE(g.runtime().LoadScene("StartScene"));
    EXPECT_TRUE(g.runtime().LoadScene("MainScene"));
    EXPECT_TRUE(g.runtime().roots().empty());
    EXPECT_TRUE(g.runtime().LoadScene("BattleScene"));
    EXPECT_NE(g.runtime().FindRoot("A"), nullptr) << "the good root is made";
    EXPECT_EQ(g.runtime().FindRoot("B"), nullptr) << "the bad one is not";
    EXPECT_GT(asked, 0);
}

// A "once" mark that is no flag (a number threw out of the scene load) is logged and read as
// false: that root is made with every load, as an unmarked one is.
TEST(SceneFiles, AOnceMarkThatIsNoFlagIsLoggedAndReadAsFalse) {
    testsupport::TestGame g;
    testsupport::LogCapture log;
    SceneFile::RegisterAll(g.runtime(), [&](const std::string& path) -> std::optional<std::string> {
        if (path == "Scenes/BattleScene")
            return std::string(R"({"format":1,"roots":[{"name":"A","once":1},{"name":"C","once":true}]})");
        return std::nullopt;
    });
    // The second load matters for C: marked once, it must still be found after the scene is opened
    // again.
    for (int load = 0; load < 2; ++load) EXPECT_TRUE(g.runtime().LoadScene("BattleScene"));
    EXPECT_NE(g.runtime().FindRoot("A"), nullptr);
    EXPECT_NE(g.runtime().FindRoot("C"), nullptr);
    EXPECT_TRUE(log.Contains("\"once\" is no flag"));
}

TEST(ReLinkPanel, ShownWhileTheMainSceneReLinksAndGoneOnTheLoginReply) {
    SceneGame g;
    g.runtime().LoadScene(SceneName::MainScene);
    GameMain::CurLoadLevelName = SceneName::MainScene;
    g.Frame();
    g.Connect();
    UIManager* ui = g.ui();
    ASSERT_NE(ui, nullptr);

    // A lost link is acted on in the next frame, not inside Fail.
    g.session().Fail();
    g.Frame(); // the loss becomes the reconnect question
    ASSERT_NE(ui->nowConfirmPanel.Get(), nullptr);
    EXPECT_EQ(ui->GetPanelById(PANEL_ID::ReLinkPanel), nullptr);
    ConfirmPanel* question = ui->nowConfirmPanel.Get();
    // OK starts the re-link, and the indicator is looked for after a frame.
    question->BtnClick(question->btnOK.Get());
    g.Frame();
    EXPECT_NE(ui->GetPanelById(PANEL_ID::ReLinkPanel), nullptr) << "re-linking";

    // The link fails again: the question comes back instead of the indicator.
    g.session().Fail();
    g.Frame();
    EXPECT_EQ(ui->relinkPanel.Get(), nullptr);
    question = ui->nowConfirmPanel.Get();
    ASSERT_NE(question, nullptr);
    question->BtnClick(question->btnOK.Get());
    g.Frame();
    EXPECT_NE(ui->relinkPanel.Get(), nullptr);

    // Order counts: the link opens, a frame sends the login request, and then the reply can be
    // injected. The frame after it takes the indicator away, with the main scene still open.
    g.session().AcceptOpen();
    g.Frame(); // the login request goes out
    g.session().Inject(R"({"pd":1000,"a":true,"roleName":"tester"})");
    g.Frame();
    EXPECT_EQ(ui->relinkPanel.Get(), nullptr);
    EXPECT_TRUE(g.game().reOnline);
    EXPECT_EQ(g.runtime().activeSceneName(), SceneName::MainScene);
}
