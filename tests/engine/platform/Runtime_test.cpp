/*
 * Checks the start and the end of the engine by creating Runtime objects and looking at the shared
 * instances before, during and after their lives. Scopes decide the timing: leaving a block
 * destroys its Runtime, and what that did is read from variables declared outside the block. The
 * same instances reached through instance() must start empty under the next Runtime.
 */
#include "engine/platform/Runtime.h"

#include "engine/backends/headless/RecordingAudioDevice.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "tests/support/Probes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testing_support::DeathProbe;

namespace {

// A screen that notes when it leaves the stage and whether the engine was still whole then.
class LeavingScene : public Scene {
public:
    static LeavingScene* create(std::vector<std::string>* journal) {
        auto* scene = new LeavingScene(journal);
        scene->init();
        scene->autorelease();
        return scene;
    }
    // Looks at the installed sound device at the moment of leaving, so the journal tells whether
    // the platform was still in place when the scene went.
    void onExit() override {
        journal_->push_back(platform::current().audio ? "exit with sound" : "exit without sound");
        Scene::onExit();
    }

private:
    explicit LeavingScene(std::vector<std::string>* journal) : journal_(journal) {}
    std::vector<std::string>* journal_;
};

} // namespace

TEST(Runtime, DroppingItTakesTheRunningSceneOffTheStageWhileTheEngineIsWhole) {
    // The journal, the flag and the sound device are declared outside the block because the
    // Runtime's destructor still uses them.
    std::vector<std::string> journal;
    bool probeDied = false;
    backends::RecordingAudioDevice audio;
    {
        Runtime runtime;
        platform::install({nullptr, nullptr, nullptr, &audio, nullptr});
        LeavingScene* scene = LeavingScene::create(&journal);
        scene->addChild(DeathProbe::create(&probeDied));
        Director::instance().runWithScene(scene);
        // Gives up the references left over from creating the scene and the probe. From here on
        // the director's hold keeps them alive, and the scene has not left yet.
        AutoreleasePool::instance().drain();
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, std::vector<std::string>{"exit with sound"});
    EXPECT_TRUE(probeDied) << "the scene and its children are gone with the engine";
}

TEST(Runtime, ANewRuntimeIsAFreshEngine) {
    testing_support::TempDir dir;
    {
        // The block ends this engine before the second starts, as two at a time stop the program.
        // Each setting made here is checked below for having gone.
        Runtime first;
        Director::instance().setDesignResolutionSize(320, 480);
        Director::instance().setDisplayStats(true);
        Director::instance().runWithScene(Scene::create());
        FileUtils::instance().setWritablePath(dir.path());
        FileUtils::instance().addSearchPath("images");
    }
    Runtime second;
    const Director& director = Director::instance();
    // No design size until the application sets one.
    EXPECT_EQ(director.getWinSize(), Size(1, 1));
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_NE(FileUtils::instance().getWritablePath(), dir.path());
    EXPECT_TRUE(FileUtils::instance().getSearchPaths().empty());
    EXPECT_EQ(platform::current().audio, nullptr);
}

TEST(RuntimeDeathTest, TheEngineWithoutARuntimeOrWithTwoStopsWithAMessage) {
    // The statement runs in a child process, so the stop does not end the test program. The text
    // is matched against what the child wrote to the error output.
    EXPECT_DEATH(FileUtils::instance(), "no engine runtime is alive");
    EXPECT_DEATH(
        {
            Runtime one;
            Runtime two;
        },
        "a second engine runtime");
}

TEST(Runtime, TheLogReachesTheConsoleWithoutARuntime) {
    // Capturing has to start before the message is logged, or it would go to the real console.
    testing::internal::CaptureStderr();
    log("said before the engine starts");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("engine: said before the engine starts"),
              std::string::npos);
}
