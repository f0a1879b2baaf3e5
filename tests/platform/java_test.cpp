/*
 * Starts a Java virtual machine inside the test, connects the game to it through the bridge and
 * asks for three ads in turn. Each must hold touch until its answer has come and leave nothing
 * behind on the stage.
 */
#include <jni.h>

#include "shell/sdk_manager.h"
#include "support/play.h"

// One test, because a process can start only one virtual machine.
TEST_F(Play, JavaSideAnswersAdsFromItsOwnThreadAndMayThrow) {
    char classPath[] = "-Djava.class.path=" STAND_IN_JAR;
    JavaVMOption option{classPath, nullptr};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, 1, &option, JNI_FALSE};
    JavaVM* machine = nullptr;
    void* environment = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&machine, &environment, &arguments), JNI_OK);

    Game& game = launch();
    const java::Bridge bridge(environment);
    const size_t objectsOnStage = ui::root().children().size();
    std::vector<std::string> answers;
    for (int ad = 0; ad < 3; ++ad) {
        SDKManager::instance->GameWatchAd([&](const std::string& answer) { answers.push_back(answer); });
        EXPECT_FALSE(game.touchOn());
        game.settle();
        EXPECT_EQ(ui::root().children().size(), objectsOnStage);
    }
    SDKManager::instance->vantelosecretview();

    // The second ad comes back as a success with "0", while the third throws in Java. The
    // exception is logged and turned into "0" too, so the caller still gets an answer.
    EXPECT_THAT(answers, ElementsAre("1", "0", "0"));
    const auto log = game.takeLog();
    EXPECT_THAT(log, Contains("GameWatchAd-Android Success <<<<<<:").Times(2));
    EXPECT_THAT(
        log, Contains("GameWatchAd-Android Error <<<<<<:java.lang.IllegalStateException: no ad is loaded"));
    EXPECT_THAT(log, Contains("GameWatchAd-Android VanteloSecretView Click <<<<<<:"));
    EXPECT_THROW(java::Object("no.such.Class"), std::runtime_error);
}
