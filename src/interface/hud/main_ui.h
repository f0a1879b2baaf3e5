#pragma once

#include <optional>

#include "shell/views.h"

/// The HUD: above every scene for as long as a game runs. It resumes the saved scene beneath itself.
class MainUI final : public BaseUI {
public:
    /// The selected tool, 0 for none; it outlasts scenes and the HUD itself.
    static inline int nowclicktoolid = 0;
    static inline bool isinvincible = false;

    MainUI();
    ~MainUI() override;

    /// The open close-ups, the top one last.
    const std::vector<ui::Object>& closeUps() const;
    /// The line on screen, whole, however much of it has been typed.
    std::optional<std::string> talkLine() const;

private:
    struct Parts;

    void ClassAwake() override;
    void ConfigUI() override;
    void setallscenearr();
    void LoadCacheScene();
    /// Once for each time that saving begins to fail.
    void tellIfUnkept();
    void needwacthadenternextsection();

    std::unique_ptr<Parts> parts_;
};

/// What scenes may ask of the HUD.
namespace hud {

ui::Object root();
/// "n3" back, "n4" settings, "n5" hints, "n7" to "n16" the coin swords, "n17" an ornament.
ui::Object topMenu();
ui::Object toolBar();
std::vector<ui::Object> hitPointRow();
/// The settings and hint buttons and their ornament, which cut-scenes hide.
void showMenuButtons(bool visible);
/// What the row does when a hit point is lost.
void blinkHitPoints();

void banner(std::string text);
void wrongTap();
void forgiveWrongTaps();
/// Fades the top close-up out, with touch off meanwhile.
void closeCloseUp();
/// Saves that the chapter is over, and has its card shown.
void endChapter(int chapter);

}  // namespace hud
