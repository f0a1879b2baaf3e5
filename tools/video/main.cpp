// Plays the cooked film and writes its frames to standard output, as raw BGRA, for make.py to encode.
#include <iostream>

#include "platform/engine/resources.h"
#include "platform/headless/screen.h"
#include "platform/ui/stage.h"

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: film COOKED_FOLDER/ FRAMES_A_SECOND");
    const float rate = std::stof(argv[2]);
    engine::Resources resources(argv[1]);
    engine::Clock clock;
    ui::Stage stage;
    headless::Screen screen(kDesignSize.x, kDesignSize.y);

    const ui::Object film = ui::root().addChild(ui::create("film", "film"));
    const auto shots = film["shots"].children();
    // The overlay starts once, ahead of the first shot, and runs on across the cuts because all
    // shots advance the same clock.
    film.transition("overlay").play();
    for (const ui::Object& shot : shots) {
        for (const ui::Object& other : shots) other.setVisible(other == shot);
        const ui::Transition action = shot.transition("action");
        action.play();
        // Each shot gets a whole number of frames: an action of 2.5 seconds at 30 a second gives
        // 75. Drawing comes before advancing, so the first frame shows the action at its start.
        for (long left = std::lround(action.length() * rate); left > 0; --left) {
            const engine::Pixels frame = screen.draw();
            // Only pixels go to standard output, four bytes each and with no header; errors go to
            // standard error.
            std::cout.write(reinterpret_cast<const char*>(frame.argb.data()), frame.argb.size() * 4);
            clock.advance(1 / rate);
        }
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
