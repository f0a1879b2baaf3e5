/*
 * Fills the engine's table of class names with factories, so that an object can be made from a
 * name held in a string. The name is the class's own identifier turned to text, so renaming a
 * class also changes the name by which views and resources must ask for it.
 */
#include "app/boot.h"
#include "interface/front/front_end.h"
#include "interface/hud/main_ui.h"
#include "interface/popups/popups.h"

/// A class that its header declares.
#define VIEW(Class) world.registerClass(#Class, [] { return std::make_unique<Class>(); })

/// A class that is private to its source file, which defines `makeClass()`.
#define SCENE(Class)                                         \
    extern std::unique_ptr<engine::Behaviour> make##Class(); \
    world.registerClass(#Class, make##Class)

void registerClasses() {
    engine::World& world = engine::World::current();

    VIEW(StateView);
    VIEW(LoadingView);
    VIEW(StartView);
    VIEW(GameOver);
    VIEW(MainUI);
    VIEW(SettingView);
    VIEW(ClearSave);
    VIEW(TipsView);
    VIEW(CheckToolView);
    VIEW(HpEmptyWatchAd);
    VIEW(SectionEnd);

    // SCENE(Scene01) declares makeScene01 and then registers it. That function must be defined at
    // global scope, outside its file's anonymous namespace, or the program doesn't link.
    SCENE(Scene01);
    SCENE(Scene02Car);
    SCENE(Scene02Town);
    SCENE(Scene10);
    SCENE(Scene11);
    SCENE(Scene12);
    SCENE(FengyingTouch);
    SCENE(Scene13);
    SCENE(Scene14);
    SCENE(Scene15);
    SCENE(Scene21);
    SCENE(Scene22);
    SCENE(Scene23);
    SCENE(Scene24);
    SCENE(Scene25);
    SCENE(Scene31);
    SCENE(Scene32);
    SCENE(Scene33);
    SCENE(Scene34);
    SCENE(Scene35);
    SCENE(Scene41);
    SCENE(Scene42);
    SCENE(Scene43);
    SCENE(Scene44);
    SCENE(Scene45);

    SCENE(Scene51);
    SCENE(Section1Event1);
    SCENE(SectionTransition);
    SCENE(Section2Transition);
    SCENE(Section2End);
}
