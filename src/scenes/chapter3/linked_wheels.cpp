/*
 * Wires three buttons so that each advances two wheels by one sign. A tap locks the buttons, and
 * `judgesuccess`, run when the second wheel's turn is done, either reports the win or unlocks
 * them; the button callbacks share one `Opening`.
 */
#include "scenes/chapter3/linked_wheels.h"

namespace {

constexpr int kSigns = 5, kStart = 2;
constexpr std::array kWheels{"n9", "n10", "n11"};

struct Link {
    const char* button;
    size_t first, second;
};

constexpr std::array<Link, 3> kLinks{{{"n6", 0, 1}, {"n8", 0, 2}, {"n7", 1, 2}}};

struct Opening {
    ui::Object box;
    SuccessOnce solved;
    std::array<int, kWheels.size()> values{kStart, kStart, kStart};

    void setButtonsFree(bool free) const {
        for (const Link& link : kLinks) box[link.button].setTouchable(free);
    }

    // Values run from 1 to 5, frames from 0 to 4. A wheel on 5 goes to 5 % 5 + 1 = 1, playing
    // frame 4 to frame 0.
    Done turn(size_t wheel) {
        const int from = std::exchange(values[wheel], values[wheel] % kSigns + 1);
        return box[kWheels[wheel]].playFrames(from - 1, values[wheel] - 1);
    }

    // After a win the buttons stay locked.
    void judgesuccess() const {
        if (std::ranges::count(values, kSigns) == std::ssize(values) && !isBeingClosed(box)) return solved();
        setButtonsFree(true);
    }
};

}  // namespace

void linkedWheels(ui::Object box, SuccessOnce solved) {
    const auto opening = std::make_shared<Opening>(Opening{box, solved});
    for (const char* wheel : kWheels) box[wheel].setFrame(kStart - 1);
    for (const Link& link : kLinks)
        box[link.button].onTap([opening, link] {
            buttonClick();
            opening->setButtonsFree(false);
            opening->turn(link.first);
            opening->turn(link.second).then([opening] { opening->judgesuccess(); });
        });
}
