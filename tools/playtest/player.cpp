/*
 * Drives the game one frame at a time and finds out where a finger must press. A target's path is
 * resolved to an object by find(), pointReaching() searches for a spot where a press really lands
 * on it, and touch() sends the press and plays a frame. Errors that the game logs are gathered by
 * the log sink and thrown once the gesture or wait is over. The constructor therefore installs the
 * sink before it starts the host.
 */
#include "playtest/player.h"

#include "app/boot.h"
#include "interface/hud/main_ui.h"
#include "interface/inventory.h"
#include "platform/ui/animation_object.h"
#include "shell/sdk_manager.h"

namespace playtest {
namespace {

using Touch = Platform::Touch;
constexpr float kFrame = headless::Host::kFrame;
constexpr int kDragFrames = 15, kLongestSettle = 120 * 60;

// Null while the HUD is closed, which callers check before they use hud:: or the pointer.
MainUI* openHud() {
    return ::views().isOpen("MainUI") ? static_cast<MainUI*>(::views().getUI("MainUI")) : nullptr;
}

// "a/b/c" gives "a" and "b/c"; without a slash the rest is empty, which ends descend().
std::pair<std::string, std::string> firstStep(const std::string& path) {
    const size_t slash = path.find('/');
    return {path.substr(0, slash), slash == path.npos ? "" : path.substr(slash + 1)};
}

ui::Object descend(ui::Object from, const std::string& path) {
    if (path.empty()) return from;
    const auto [step, rest] = firstStep(path);
    const auto children = from.children();
    // A name on any child goes before an item on any other, and the search from the back lets the
    // last of several equal children win.
    for (const auto read : {&ui::Object::name, &ui::Object::item})
        if (const auto child = std::ranges::find(children.rbegin(), children.rend(), step, read);
            child != children.rend())
            return descend(*child, rest);
    throw std::runtime_error(from.node()->describe() + " has no child " + step);
}

ui::Object slotOf(int tool) {
    const auto tools = inventory();
    const auto held = std::ranges::find(tools, tool, &Tooldata::id);
    if (held == tools.end() || !openHud())
        throw std::runtime_error("tool " + std::to_string(tool) + " is not in hand");
    // Relies on the bar's children standing in the same order as the inventory.
    return hud::toolBar()["n2"].childAt(static_cast<int>(held - tools.begin()));
}

/// Points all over the bounds, from the middle outwards.
std::vector<Vec2> candidatesIn(Rect bounds, int across) {
    // Points are the middles of a grid's cells, so none lies on the edge: 5 across a width of 100
    // gives 10, 30, 50, 70 and 90.
    std::vector<Vec2> points;
    for (int row = 0; row < across; ++row)
        for (int column = 0; column < across; ++column)
            points.push_back(bounds.origin() +
                             Vec2{bounds.width * (column + 0.5f), bounds.height * (row + 0.5f)} *
                                 (1.f / across));
    // With an odd count the exact middle comes first. The stable sort keeps points at equal
    // distance in a fixed order, so that runs repeat.
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return (point - bounds.centre()).length(); });
    return points;
}

// Looks from the node hit up to the target, which is itself left out. The target must be the node
// or one of its ancestors, or the walk would run past the root.
bool tapStopsOnTheWay(ui::Node* from, const ui::Node* target) {
    for (; from != target; from = from->parent)
        if (!from->handlersOf(ui::Event::Tap).empty()) return true;
    return false;
}

Vec2 pointReaching(const ui::Object& object, const std::string& name) {
    // Only builds the exception; the callers throw it.
    const auto refuse = [&](const std::string& why) { return std::runtime_error(name + " " + why); };
    if (!ui::touchIsOn()) throw refuse("cannot be pressed: touch is off");
    if (!object.onScreen()) throw refuse("is hidden");
    // One untouchable ancestor is enough to keep the object from being pressed.
    for (ui::Object part = object; part; part = part.parent())
        if (!part.touchable()) throw refuse("is untouchable");
    const ui::Layout layout = ui::Stage::current().layout();
    const ui::Node* target = object.node().get();
    const Rect bounds = layout.boundsOf(*target);
    if (bounds.empty()) throw refuse("is transparent or off the screen");

    // A point inside the target where a descendant has its own tap handler; used only if no better
    // one turns up.
    std::optional<Vec2> secondBest;
    // The first grid tries 25 points. The finer ones, of 225 and 1681, are reached only when a
    // coarser one finds no clear point, as with a target mostly covered.
    for (const int across : {5, 15, 41})
        for (const Vec2 point : candidatesIn(bounds, across)) {
            ui::Node* hit = layout.hit(point);
            if (!hit || !hit->isWithin(target)) continue;
            if (!tapStopsOnTheWay(hit, target)) return point;
            if (!secondBest) secondBest = point;
        }
    if (secondBest) return *secondBest;
    const ui::Node* cover = layout.hit(bounds.centre());
    throw refuse(cover ? "is covered by " + cover->describe() : "has nothing to press");
}

}  // namespace

Player::Player(const Options& options) : options_(options) {
    // Errors logged during boot are not thrown here but by the first call that reports errors.
    formerSink_ = engine::setLogSink([this](engine::Level level, const std::string& line) {
        log_.push_back(line);
        if (level == engine::Level::Error) errors_.push_back(line);
        if (options_.printLog) engine::printLine(level, line);
    });
    try {
        host_.emplace(options.saveFolder, options.seed, engine::Resources::besideProgram(),
                      options.realDevices);
        boot();
        frame();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the sink, which holds this,
        // has to be put back by hand.
        engine::setLogSink(formerSink_);
        throw;
    }
}

Player::~Player() {
    // The host goes before the sink is restored, so that lines logged while it shuts down still
    // reach log_.
    screen_.reset();
    host_.reset();
    engine::setLogSink(formerSink_);
}

void Player::frame() {
    frameStart_ = std::chrono::steady_clock::now();
    if (options_.realDevices) {
        // As in the window: the disk takes the saves while the frame is drawn.
        host_->platform.stepSavingAside(kFrame);
        if (onFrame) onFrame();
        // The next frame must not start before the disk has taken this one's saves.
        host_->platform.awaitSaves();
        return;
    }
    host_->platform.step(kFrame);
    if (onFrame) onFrame();
}

void Player::reportErrors() {
    // Empties the list, so an old error does not fail the next command. Only the first is thrown;
    // the others can still be read in the log.
    if (const auto errors = std::exchange(errors_, {}); !errors.empty())
        throw std::runtime_error(errors.front());
}

void Player::touch(Touch what, Vec2 point) {
    host_->platform.touch(what, point);
    frame();
    // An error during a press or a move waits for the release, so that the finger is not left
    // down.
    if (what == Touch::Release) reportErrors();
}

void Player::tap(const std::string& target) {
    tap(pointOn(target));
}

void Player::tap(Vec2 point) {
    touch(Touch::Press, point);
    touch(Touch::Release, point);
}

void Player::drag(const std::string& target, Vec2 by) {
    drag(pointOn(target), by);
}

// The move is spread over 15 frames, so a drag by 150 goes 10 a frame. The last step reaches the
// end before the release.
void Player::drag(Vec2 from, Vec2 by) {
    touch(Touch::Press, from);
    for (int step = 1; step <= kDragFrames; ++step)
        touch(Touch::Move, from + by * (float(step) / kDragFrames));
    touch(Touch::Release, from + by);
}

void Player::wait(double seconds) {
    // Rounded to whole frames; less than half a frame plays none, though waiting errors are still
    // reported.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) frame();
    reportErrors();
}

void Player::settle() {
    int frames = 0;
    // A logged error ends the wait early and is thrown ahead of any complaint about time.
    for (; frames < kLongestSettle && errors_.empty() && (!touchOn() || host_->platform.pending()); ++frames)
        frame();
    reportErrors();
    if (frames == kLongestSettle)
        throw std::runtime_error(touchOn() ? "still busy after 120 s" : "touch is still off after 120 s");
}

void Player::setAdAnswer(std::string answer) {
    SDKManager::instance->desktopAnswer = std::move(answer);
}

engine::Pixels Player::pixels() {
    // Made on first use, so a run that never asks for a picture does without a screen.
    if (!screen_) screen_.emplace(options_.width, options_.height);
    return screen_->draw(host_->platform.shake());
}

void Player::shot(const std::string& file) {
    headless::writePng(pixels(), file);
}

ui::Object Player::find(const std::string& target) {
    const auto [first, rest] = firstStep(target);
    if (first.starts_with("tool:")) return descend(slotOf(std::stoi(first.substr(5))), rest);
    if (first == "top") {
        // closeUps() is also empty while the HUD is closed, so this check covers the pointer used
        // below.
        if (closeUps().empty()) throw std::runtime_error("no close-up is open");
        return descend(openHud()->closeUps().back(), rest);
    }
    if (first == "Canvas") {
        const auto [name, inside] = firstStep(rest);
        const ui::Object picture = ui::AnimationObject::find("Canvas/" + name);
        if (!picture) throw std::runtime_error("no animation object " + name);
        return descend(picture, inside);
    }
    if (!isOpen(first)) throw std::runtime_error(first + " is not open");
    return descend(viewOf(first), rest);
}

bool Player::reachable(const std::string& target) {
    // Stands outside the try: a target that does not exist still throws, and only one that cannot
    // be pressed gives false. Unlike pointOn(), this does not scroll the tool bar.
    const ui::Object object = find(target);
    try {
        pointReaching(object, target);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

Vec2 Player::pointOn(const std::string& target) {
    // The slot is looked up again afterwards, because scrolling plays frames and moves it.
    if (target.starts_with("tool:")) scrollTo(find(firstStep(target).first));
    return pointReaching(find(target), target);
}

void Player::scrollTo(ui::Object slot) {
    const ui::Object bar = slot.parent();
    // How far the slot sticks out beyond the right end. In a bar 500 wide, a slot 100 wide at 560
    // gives 160 and the bar is dragged by -160; one at -80 drags it by 80. Up to 20 is tolerated
    // on either side.
    const float left = slot.position().x, beyond = left + slot.size().x - bar.size().x;
    if (left < -20 || beyond > 20) drag(pointReaching(bar, "the tool bar"), {left < 0 ? -left : -beyond, 0});
}

bool Player::touchOn() const {
    return ui::touchIsOn();
}

bool Player::isOpen(const std::string& view) const {
    // The leading :: is needed because the member views() hides the global function.
    return ::views().isOpen(view);
}

std::vector<std::string> Player::views() const {
    return ::views().openViews();
}

std::vector<std::string> Player::closeUps() const {
    std::vector<std::string> items;
    if (openHud())
        for (const ui::Object& window : openHud()->closeUps()) items.push_back(window.item());
    return items;
}

std::optional<Player::TalkState> Player::talk() const {
    if (!openHud() || !openHud()->talkLine()) return {};
    const std::string portrait = hud::root()["n5/n5"].url();
    // Keeps what follows the last slash. Without one, rfind gives npos, which wraps to 0 when 1 is
    // added, and the whole text is kept.
    return TalkState{hud::root()["n6/n1"].text(), portrait.substr(portrait.rfind('/') + 1),
                     *openHud()->talkLine()};
}

std::string Player::banner() const {
    const ui::Object text = openHud() ? hud::root()["n7/n1"] : ui::Object();
    // A banner about to fade in still has alpha 0, so a running tween counts as showing too.
    return text.alpha() > 0 || text.tweening() ? text.text() : "";
}

int Player::selectedTool() const {
    return MainUI::nowclicktoolid;
}

Json Player::saved(std::string_view key) const {
    return prefs::Store::current().get(key);
}

}  // namespace playtest
