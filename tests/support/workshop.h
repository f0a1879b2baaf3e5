#pragma once

#include "cook/cook.h"
#include "support/play.h"

/// A tiny set of assets of the test's own, cooked and run without the game.
class Workshop : public testing::Test {
protected:
    void draw(const std::string& file, const std::string& content) {
        folder.write("assets/" + file,
                     "<svg xmlns:ui='urn:yeguiren:ui' viewBox='0 0 750 1334'>\n" + content + "</svg>");
    }

    int cook() {
        folder.write("font", "");
        if (!std::filesystem::exists(folder.path("assets/kit.svg"))) draw("kit.svg", "");
        return cook::cookAll(
            {folder.path("assets"), folder.path("cooked"), folder.path("cache"), folder.path("font")});
    }

    /// Puts a component with that content on the stage.
    ui::Object show(const std::string& content) {
        draw("lumo/p/c.svg", content);
        cook();
        host.emplace(folder.path("saves"), 1, folder.path("cooked"));
        return ui::root().addChild(ui::create("p", "c"));
    }

    void wait(double seconds) {
        for (long frames = std::lround(seconds * 60); frames > 0; --frames)
            host->platform.step(headless::Host::kFrame);
    }

    void touch(Platform::Touch what, Vec2 point) {
        host->platform.touch(what, point);
        host->platform.step(headless::Host::kFrame);
    }

    void tap(Vec2 point) {
        touch(Platform::Touch::Press, point);
        touch(Platform::Touch::Release, point);
    }

    /// An action that adds the word to `heard`.
    engine::Action note(std::string word) {
        return [this, word] { heard.push_back(word); };
    }

    TempFolder folder;
    std::vector<std::string> heard;
    std::optional<headless::Host> host;
};
