// Draws a cooked component in any state to a PNG; docs/authoring.md has the words it takes.
#include <iostream>

#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/headless/screen.h"
#include "platform/ui/stage.h"

namespace {

using engine::Pixels;
using Words = std::pair<std::string, std::string>;

// Splits around the character at the given index and drops that character. With npos the whole
// text comes first and the second part is empty.
Words cut(const std::string& text, size_t at) {
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

ui::Object show(const std::string& item) {
    // An item with a JSON file of its own is named as it stands; any other is looked up under
    // "lumo/".
    const bool inPackage = !engine::Resources::current().has(item + ".json");
    const ui::Object object =
        ui::root().addChild(ui::Stage::current().instantiate(inPackage ? "lumo/" + item : item));
    // Pivot and position at the origin put the component in the corner of the screen that
    // sideBySide copies from.
    object.setPivot({0, 0}, true);
    object.setPosition({});
    object.setSortingOrder(ui::order::kInterface);
    return object;
}

/// "n2/c1" as the child n2 and the name c1.
std::pair<ui::Object, std::string> memberOf(ui::Object subject, const std::string& path) {
    if (path.find('/') == path.npos) return {subject, path};
    // The last slash divides, so "a/b/c1" gives the owner path "a/b" and the name c1.
    const auto [owner, name] = cut(path, path.rfind('/'));
    return {subject[owner], name};
}

void apply(ui::Object& subject, const std::string& word) {
    const auto [key, value] = cut(word, word.find_first_of("=@"));
    // Only the first colon divides, so "text=n1:At 5:30" sets n1 to "At 5:30". Without a colon the
    // whole value is the path and the argument is empty.
    const auto [path, argument] = cut(value, value.find(':'));
    if (key == "show" || key == "hide") {
        subject[value].setVisible(key == "show");
    } else if (key == "frame") {
        subject[path].setFrame(std::stoi(argument));
    } else if (key == "url") {
        subject[path].setUrl(argument);
    } else if (key == "text") {
        subject[path].setText(argument);
    } else if (key == "over") {
        // The new object is not kept, so later words still address the first subject.
        show(value);
    } else if (key == "wait") {
        // Time passes in steps of a sixtieth of a second: "wait=0.5" makes 30 of them.
        for (long frames = std::lround(std::stof(value) * 60); frames > 0; --frames)
            engine::Clock::current().advance(1 / 60.f);
    } else if (const auto [owner, name] = memberOf(subject, key); word[key.size()] == '@') {
        owner.transition(name).pose(std::stof(value));
    } else {
        owner.setPage(name, std::stoi(value));
    }
}

void outline(Pixels& pixels, ui::Object parent) {
    for (const ui::Object& child : parent.children()) {
        // Skipping a child here skips everything below it too.
        if (!child.onScreen()) continue;
        const Vec2 size = child.size();
        const auto plot = [&](Vec2 local) {
            const Vec2 at = child.toStage(local);
            // Children may reach past the screen, where there is no pixel to write.
            if (Rect{0, 0, float(pixels.width), float(pixels.height)}.contains(at))
                pixels.argb[int(at.y) * pixels.width + int(at.x)] = 0xff00ff66;
        };
        // Each edge point goes through toStage by itself, so the outline of a turned child turns
        // with it.
        for (float x = 0; x < size.x; ++x) plot({x, 0}), plot({x, size.y});
        for (float y = 0; y < size.y; ++y) plot({0, y}), plot({size.x, y});
        outline(pixels, child);
    }
}

Pixels sideBySide(const std::vector<Pixels>& views, Vec2 size) {
    // The crop is the component's size, limited to the design size and cut down to whole pixels.
    const int width = std::min(size.x, kDesignSize.x), height = std::min(size.y, kDesignSize.y);
    Pixels sheet(width * static_cast<int>(views.size()), height);
    // Rows are copied one by one because a view and the sheet differ in row length. With two views
    // 300 wide, the second starts at x 300 of a sheet 600 wide.
    for (size_t i = 0; i < views.size(); ++i)
        for (int y = 0; y < height; ++y)
            std::copy_n(&views[i].argb[y * views[i].width], width, &sheet.argb[y * sheet.width + i * width]);
    return sheet;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("usage: preview PACKAGE/ITEM OUT.png [STATE…] [+ STATE…]");
    // These come before show and apply, which reach the resources, clock and stage through
    // current().
    engine::Resources resources(engine::Resources::besideProgram());
    engine::Clock clock;
    ui::Stage stage;
    headless::Screen screen(kDesignSize.x, kDesignSize.y);

    ui::Object subject = show(argv[1]);
    std::vector<std::string> words(argv + 3, argv + argc);
    // The closing "+" draws the last state, and gives one picture when no state is named.
    words.push_back("+");
    std::vector<Pixels> views;
    bool outlined = false;
    for (const auto& word : words) {
        if (word == "outline") {
            outlined = true;
        } else if (word == "+") {
            views.push_back(screen.draw());
            // Once set, the outline stays on for all later views. It is drawn on the finished
            // picture, not on the stage, so it never carries into the next view.
            if (outlined) outline(views.back(), subject);
        } else {
            apply(subject, word);
        }
    }
    // The size is read after the last word, and this one size crops every view.
    headless::writePng(sideBySide(views, subject.size()), argv[2]);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
