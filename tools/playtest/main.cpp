/*
 * Plays the game by commands, reading one per line from standard input and printing an answer for
 * each. An exception that reaches main ends the program with its message on standard error and
 * status 1.
 */
#include <iostream>

#include "playtest/protocol.h"

namespace {

playtest::Player::Options optionsFrom(int argc, char** argv) {
    playtest::Player::Options options;
    // The program's name plus whole pairs of flag and value makes an odd count.
    bool understood = argc % 2 == 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--save-dir")
            options.saveFolder = argv[i + 1];
        else if (flag == "--seed")
            understood &= std::sscanf(argv[i + 1], "%u", &options.seed) == 1;
        else
            understood &=
                flag == "--size" && std::sscanf(argv[i + 1], "%dx%d", &options.width, &options.height) == 2;
    }
    if (!understood || options.saveFolder.empty() || options.width < 1 || options.height < 1)
        throw std::runtime_error("usage: playtest --save-dir DIR [--size 750x1334] [--seed N]");
    return options;
}

}  // namespace

int main(int argc, char** argv) try {
    playtest::Player player(optionsFrom(argc, argv));
    engine::Resources::current().checkAll();
    for (std::string line; std::getline(std::cin, line);)
        std::cout << playtest::answer(player, line) << std::endl;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
