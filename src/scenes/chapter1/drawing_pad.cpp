/*
 * Lets the player draw on a close-up of paper with the brush in hand, then rejects the result.
 * Touch points inside the margins extend a single line; when the finger lifts, a routine turns
 * touch off, waits, speaks and wipes the strokes, leaving the pad ready for another try. The
 * handlers and the routine share ownership of the pad.
 */
#include "scenes/chapter1/drawing_pad.h"

#include "platform/ui/animation_object.h"
#include "scenes/mechanics/tools.h"
#include "story/chapter1/side_room.h"

namespace {

constexpr int usepenid = tool::InkedBrush;
constexpr Color kCinnabar{0.66f, 0.17f, 0.12f};
constexpr int kOrderOncePainted = 46;
constexpr const char* kStrokes = "Canvas/draw";

class DrawingPad {
public:
    explicit DrawingPad(ui::Object closeUp)
        : pen(closeUp["n3"]),
          maskLoader(closeUp["n4"]),
          eraseTexture(std::make_shared<engine::Texture>(ui::loadPixels("Config/mask"))) {
        pen.hide();
        maskLoader.setTexture(eraseTexture);
    }

    bool isDraw() const { return static_cast<bool>(line); }

    // The point goes first because it may create the line, which lets the pen appear with the
    // first accepted touch. After that the pen follows the finger even outside the margins, where
    // no points are added.
    void follow(Vec2 finger) {
        ErasePoint(finger);
        if (!isDraw()) return;
        pen.setPosition(pen.parent().toLocal(finger));
        pen.show();
    }

    void wipe() {
        pen.hide();
        for (engine::GameObject* stroke : engine::find(kStrokes)->children()) stroke->destroy();
        line = {};
    }

private:
    // The limits are in the mask's local coordinates: for a mask 400 wide, x runs from 44 to just
    // below 365.
    bool withinMargins(Vec2 point) const {
        const engine::Pixels& paper = eraseTexture->pixels();
        return point.x >= 44 && point.y >= 20 && point.x < static_cast<float>(paper.width - 35) &&
               point.y <= static_cast<float>(paper.height - 30);
    }

    void ErasePoint(Vec2 finger) {
        if (!withinMargins(maskLoader.toLocal(finger))) return;
        if (!line) {
            line = ui::AnimationObject::place("Prefabs/drawline", kStrokes).picture();
            line.setTint(kCinnabar);
            if (isSet(Key::Scene15DeskTalismanWoodCondition)) line.setSortingOrder(kOrderOncePainted);
        }
        line.addLinePoint(finger);
    }

    ui::Object pen, maskLoader, line;
    std::shared_ptr<engine::Texture> eraseTexture;
};

// Touch stays off until the wipe is done, so no new stroke can begin that the wipe would then
// remove.
Routine delayfailtalk(std::shared_ptr<DrawingPad> pad) {
    const TouchHold held = holdTouch();
    co_await seconds(1);
    say(story::sideRoom::poorDrawing);
    pad->wipe();
}

}  // namespace

void openDrawingPad(SceneView& scene) {
    const ui::Object closeUp = scene.openCloseUp("CJ1-5_Component_2040_lv03");
    closeUp["n1"].hide();
    const auto pad = std::make_shared<DrawingPad>(closeUp);

    const auto draw = [pad](Vec2 finger) {
        if (holding(usepenid)) pad->follow(finger);
    };
    closeUp.onTouchBegin(draw);
    closeUp.onTouchMove(draw);
    closeUp.onTouchEnd([&scene, pad](Vec2) {
        // A touch that never came within the margins made no line, so it gets no remark.
        if (pad->isDraw()) scene.start(delayfailtalk(pad));
    });
    closeUp.onTap([] {
        if (!holding(usepenid) && isThere(Key::Scene15DeskTalismanUseCondition))
            hud::banner("一张黄纸，大概可以在上面画写");
    });
}
