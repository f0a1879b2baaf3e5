/*
 * Runs the desk puzzle on saved state: the inkstone goes from empty to powder, ink and a dipped
 * brush, while the desk has its own key for the page shown in the room. tablepartwindow() builds
 * the close-up from those keys and sets the handles that the other steps use, so it must run
 * before them. Once the plaque is painted, two trigger boxes are armed. Their meeting sends an
 * event, and the scene answers it by starting talismanenterwood(), which turns the paper into the
 * talisman.
 */
#include "scenes/chapter1/talisman_desk.h"

#include "platform/ui/trigger_box.h"
#include "scenes/chapter1/drawing_pad.h"
#include "scenes/mechanics/tools.h"
#include "story/chapter1/side_room.h"

using namespace story::sideRoom;

namespace {

// Kept in order, since the close-up shows ink for every state from Ink on. BrushDipped has no case
// in tapInkstone(), so the stone then ignores taps.
enum Inkstone { Empty, Powder, Ink, BrushDipped };
// The values are the page numbers of the desk in the room.
enum Desk { Untouched, InkMade, PlaquePainted };

/// Where the paper lies on the plaque.
constexpr Vec2 kOnPlaque{41, 39};

class Scene15WoodTrigger final : public ui::TriggerBox {
public:
    using TriggerBox::TriggerBox;

private:
    void onTriggerEnter() override { EventUtil::SendMessage(Event::Scene15DeskTalismanEnterWood); }
};

}  // namespace

void TalismanDesk::tablecondition() const {
    const ui::Object table = scene_._view["n9"];
    table["n3"].setVisible(stateOf(Key::Scene15DeskInkstoneCondition) == Powder);
    table["paper"].setVisible(isThere(Key::Scene15DeskTalismanUseCondition));
    table.setPage(stateOf(Key::Scene15DeskCondition));
}

void TalismanDesk::tablepartwindow() {
    closeUp_ = scene_.openCloseUp("CJ1-5_Component_2040_lv02");
    fuzhiwood = closeUp_["n2"];
    fuzhi = closeUp_["n3"];
    // The paper's home, read before it can be dragged. A drag that misses the plaque ends here.
    talismanpos = fuzhi.position();

    const int inkstone = stateOf(Key::Scene15DeskInkstoneCondition);
    const bool paperThere = isThere(Key::Scene15DeskTalismanUseCondition);
    const bool painted = isSet(Key::Scene15DeskTalismanWoodCondition);
    setVisible(childrenOf(closeUp_, {"n4", "n5", "n9", "n10"}), false);
    closeUp_["n11"].setVisible(inkstone == Powder);
    closeUp_["n12"].setVisible(inkstone >= Ink);
    closeUp_["n13"].setVisible(painted);
    fuzhi.setVisible(paperThere);
    fuzhi.setDraggable(paperThere);
    // Covers a desk reopened after the painting; paintPlaque() arms the boxes the first time.
    // Without paper there is nothing left to bring together.
    if (paperThere && painted) armTriggers();

    closeUp_["n1"].onTap([this] { tapInkstone(); });
    fuzhiwood.onTap([this] {
        if (isSet(Key::Scene15DeskTalismanWoodCondition)) return;
        const Remark wonder{"一个刻有古怪纹路的老旧木牌", Key::Scene15DeskTalismanWoodFirstClickCondition,
                            strayPlaque};
        if (holding(tool::InkedBrush, wonder)) scene_.start(paintPlaque());
    });
    fuzhi.onTap([this] { openDrawingPad(scene_); });
    fuzhi.onDragEnd([this] {
        // Once the paper has touched the plaque, letting go must not send it home, because
        // talismanenterwood() is then placing it.
        if (!talismanenterwoodfinish) fuzhi.setPosition(talismanpos);
    });
}

void TalismanDesk::tapInkstone() {
    switch (stateOf(Key::Scene15DeskInkstoneCondition)) {
        case Empty:
            if (holding(tool::CinnabarPowder, {"一个空的砚台"})) pourPowder();
            break;
        case Powder:
            if (holding(tool::Liquor)) scene_.start(pourLiquor());
            break;
        case Ink:
            dipBrush();
            break;
    }
}

void TalismanDesk::pourPowder() {
    closeUp_["n11"].show();
    save(Key::Scene15DeskInkstoneCondition, Powder);
    tablecondition();
    ToolUse::UseToolTimes(tool::CinnabarPowder);
    hud::forgiveWrongTaps();
}

Routine TalismanDesk::pourLiquor() {
    const TouchHold held = holdTouch();
    hud::forgiveWrongTaps();
    save(Key::Scene15DeskInkstoneCondition, Ink);
    ToolUse::UseToolTimes(tool::Liquor);
    save(Key::Scene15DeskCondition, InkMade);
    hintDone(30);
    tablecondition();

    setVisible(childrenOf(closeUp_, {"n9", "n10", "n12"}), true);
    co_await closeUp_.transition("1-5_01").play();
    // The powder n11 stays visible under the animation and goes with the poured props; the ink n12
    // remains.
    setVisible(childrenOf(closeUp_, {"n9", "n10", "n11"}), false);
}

void TalismanDesk::dipBrush() {
    tryTool(scene_, {.tool = tool::Brush,
                     .key = Key::Scene15DeskInkstoneCondition,
                     .state = BrushDipped,
                     .otherwise = {"装有朱砂墨的砚台"},
                     .props = childrenOf(closeUp_, {"n4", "n5"}),
                     .animation = closeUp_.transition("1-5_02"),
                     .wait = 0.5f,
                     .gives = inkedBrush});
}

// The inked brush is not spent here but in talismanenterwood(), when the talisman is made.
Routine TalismanDesk::paintPlaque() {
    const TouchHold held = holdTouch();
    save(Key::Scene15DeskTalismanWoodCondition, 1);
    save(Key::Scene15DeskCondition, PlaquePainted);
    tablecondition();

    setVisible(childrenOf(closeUp_, {"n4", "n13"}), true);
    co_await closeUp_.transition("1-5_03").play();
    closeUp_["n4"].hide();
    armTriggers();
}

void TalismanDesk::armTriggers() const {
    closeUp_["cue"].show();
    const float paper = fuzhi.size().y, plaque = fuzhiwood.size().y;
    // The boxes follow the heights of the pictures. A paper 200 high gets 63 by 200 and the offset
    // 67, -100; a plaque 300 high gets 100 by 230 and 120, -150. Only the plaque's box sends the
    // event, so one touch is not reported by both.
    fuzhi.gameObject().attach<ui::TriggerBox>(fuzhi, Vec2{63, paper}, Vec2{67, -paper / 2});
    fuzhiwood.gameObject().attach<Scene15WoodTrigger>(fuzhiwood, Vec2{100, plaque - 70},
                                                      Vec2{120, -plaque / 2});
}

Routine TalismanDesk::talismanenterwood() {
    // Set before the first wait, so a finger lifted during the rubbing does not send the paper
    // home.
    talismanenterwoodfinish = true;
    const TouchHold held = holdTouch();
    hud::forgiveWrongTaps();
    // Pins the paper to the plaque: at 100, 200 the plaque puts it at 141, 239. It runs once now
    // and again on every drag move, since the player may still be dragging.
    const Action stick = [this] { fuzhi.setPosition(fuzhiwood.position() + kOnPlaque); };
    fuzhi.onDragMove(stick);
    stick();
    closeUp_["cue"].hide();
    closeUp_.transition("rub").play();
    co_await seconds(1);

    fuzhi.hide();
    fuzhi.setDraggable(false);
    fuzhi.setPosition(talismanpos);
    save(Key::Scene15DeskTalismanUseCondition, ConditionState::alreadypickup);
    tablecondition();
    hintDone(31);
    ToolPickUp::PickPpToolControl(talisman, /*talkplay=*/true);
    ToolUse::UseToolTimes(tool::InkedBrush);
}
