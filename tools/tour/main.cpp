// Plays the walkthrough to one ending and writes a picture of every place, close-up, talk and state that the
// player comes to rest on, for contact sheets. With "moving", it also takes one picture a half second while
// touch is off, so that set pieces can be looked at frame by frame.
#include <filesystem>
#include <fstream>

#include "support/walkthrough.h"

namespace {

std::string restingPlace(Game& game) {
    std::string place = game.scene();
    for (const std::string& closeUp : game.closeUps()) place += "+" + closeUp;
    if (const auto talk = game.talk()) place += "+talk:" + talk->portrait;
    return place;
}

std::string fileName(int number, std::string place) {
    std::ranges::replace_if(
        place, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '-'; }, '_');
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%04d-", number);
    return prefix + place.substr(0, 120) + ".png";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tour FOLDER [law|revenge] [moving]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const bool revenge = argc > 2 && std::string(argv[2]) == "revenge";
    const bool moving = argc > 3 && std::string(argv[3]) == "moving";
    std::filesystem::create_directories(folder);

    const TempFolder saves;
    Game game({.saveFolder = saves.path(), .printLog = false});
    std::set<std::pair<std::string, std::string>> seen;
    int frames = 0, number = 0;
    game.onFrame = [&] {
        const std::string place = restingPlace(game);
        if (!game.touchOn() || game.platform().pending()) {
            if (moving && ++frames % 30 == 0) game.shot(folder / fileName(++number, place + "+moving"));
            return;
        }
        if (seen.emplace(place, saves.read("prefs.json")).second)
            game.shot(folder / fileName(++number, place));
    };

    game.pressStart();
    for (const auto& chapter : walkthrough::kChapters) walkthrough::play(game, 0, chapter.lastStep);
    walkthrough::playEnding(game, revenge ? walkthrough::Ending::Revenge : walkthrough::Ending::Law);
    std::printf("%d pictures in %s\n", number, folder.c_str());
}
