/*
 * Connects the volume sliders to the sound manager, and erases the save on request while carrying
 * the volumes over.
 */
#include "interface/hud/main_ui.h"
#include "interface/popups/popups.h"
#include "shell/audio_manager.h"
#include "shell/sdk_manager.h"
#include "shell/start_up.h"

void SettingView::ConfigUI() {
    const ui::Object musicslider = _view["n5"], soundslider = _view["n6"];
    const auto [music, effects] = sound().InitBgmSound();
    // Sliders run to 100 and the sound manager's volumes to 1, so 0.5 shows as 50. The handlers
    // are attached after both values are set, so filling them in does not call them.
    musicslider.setValue(music * 100);
    soundslider.setValue(effects * 100);
    musicslider.onValueChanged([musicslider] { sound().setBgmvolume(musicslider.value() / 100); });
    soundslider.onValueChanged([soundslider] { sound().setEffectvolume(soundslider.value() / 100); });

    if (NewBehaviourScript::channelid == ChannelId::Vantelo) _view.setPage(1);
    _view["n8"].onTap([] { SDKManager::instance->vantelosecretview(); });
    _view["n2"].onTap([this] {
        buttonClick();
        close();
    });
}

void ClearSave::ConfigUI() {
    const auto dismiss = [this] {
        buttonClick();
        close();
    };
    _view["n3"].onTap(dismiss);
    _view["n2"].onTap([dismiss] {
        engine::destroy("Canvas/FengYin01(Clone)");
        engine::destroy("Canvas/FengYin02(Clone)");
        // Read before the erasing and written back after it, or the volumes would be lost too.
        const Volumes volumes = sound().InitBgmSound();
        LocalSave::ClearAllData();
        LocalSave::SaveData(Key::SettingVolume, volumes);
        // The selected tool is held in memory, where clearing the save does not reach it.
        MainUI::nowclicktoolid = tool::None;
        dismiss();
    });
}
