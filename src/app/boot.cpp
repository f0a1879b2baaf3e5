/*
 * Registers the classes and resets the shared view state first, then adds the camera, canvas, SDK,
 * audio and game objects under the world's root.
 */
#include "app/boot.h"

#include "interface/hud/main_ui.h"
#include "shell/audio_manager.h"
#include "shell/camera_control.h"
#include "shell/sdk_manager.h"
#include "shell/start_up.h"

void boot() {
    registerClasses();
    views().reset();
    MainUI::nowclicktoolid = 0;

    engine::GameObject& root = engine::World::current().root();
    root.addChild("Stage Camera").attach<CameraControl>();
    root.addChild("Canvas").addChild("draw");
    root.addChild("SDKManager").attach<SDKManager>();

    engine::GameObject& audio = root.addChild("AudioManager");
    audio.addChild("BGM").attach<audio::Source>(/*streamed=*/true);
    audio.addChild("Soundeffect").attach<audio::Source>();
    audio.addChild("Soundloop").attach<audio::Source>().loop = true;
    audio.addChild("Sounddubbing").attach<audio::Source>();
    // Attached after its four children, so the sources already stand in the tree when the manager
    // is created.
    audio.attach<AudioManager>(std::array<std::string, 2>{"ingame1", "ingame2"});

    root.addChild("Game").attach<NewBehaviourScript>([] { MainUI::isinvincible = false; });
}
