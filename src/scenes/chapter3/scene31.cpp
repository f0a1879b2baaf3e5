// The village lane as it once was: a fortune-teller's stall, a puzzle box, and a heavenly dog that still
// sees.
#include "scenes/chapter3/sliding_blocks.h"
#include "scenes/mechanics/set_pieces.h"
#include "story/chapter3/old_lane.h"
#include "story/tengu_eye.h"

namespace {

using namespace story::old_lane;

// The save holds the state of this scene, and the views are redrawn from it. The methods ending in
// `condition` set pictures in the lane from saved keys; those ending in `partwindow` open
// close-ups, whose callbacks call the former again after a step so that the lane behind agrees.
class Scene31 final : public SceneView {
public:
    Scene31() : SceneView(Package::Scene31Pkgname, "CJ_3-1_Component_window") {}

private:
    void ClassAwake() override {
        talkneedwait = true;
        // The relief's close-up is taken from Scene11's package, so that package is loaded here,
        // ahead of any tap on `n5`.
        ui::loadPackage(std::string("lumo/") + Package::Scene11Pkgname);
        bindSlidingBlocks();
        // `arrive` hands this event to `sayOnce` along with the first talk, which is how the title
        // card gets its turn after the smoke and the talk.
        listen(Event::Scene31StartTalkFinish, [this] { start(titleCard(_view, 3)); });
    }

    void Allitemcondition() override {
        righteyecondition();
        tablecondition();
        divinationstallcondition();
    }

    void tablecondition() {
        _view["n3"].setPage(isSet(Key::Scene31TableGameBoxCondition));
        _view["n3/brush"].setVisible(isThere(Key::Scene31TableGameBoxWrittingBrushCondition));
    }

    // The paper has two keys: one turns its page when it has been written on, the other removes it
    // from the stall once it has gone into the packet.
    void divinationstallcondition() {
        _view["n2/book"].setPage(isSet(Key::Scene31DivinationstallBookCondition));
        _view["n2/paper"].setPage(isSet(Key::Scene31DivinationstallPaperCondition));
        _view["n2/paper"].setVisible(!isSet(Key::Scene31DivinationstallPaperGetRedPacketCondition));
    }

    void righteyecondition() { _view["n12"].setVisible(isThere(Key::Scene31ReliefRightEyeCondition)); }

    void setUp() override {
        hotspot("n2", &Scene31::divinationstallpartwindow);
        hotspot("n3", &Scene31::tablepartwindow);
        hotspot("n5", &Scene31::reliefpartwindow);
        hotspot("n6", &Scene31::telegraphpolepartwindow);
        arrow("n10", "Scene32");
        punishWrongTaps(_view);
        // On later visits `trans` stays empty, and `SceneTalkPlay` then starts nothing.
        if (!isSet(Key::Scene31FirstTalkCondition)) trans = holdSmoke(_view);
    }

    void SceneTalkPlay() override {
        if (trans) start(arrive());
    }

    // The talk waits until the smoke has cleared, so the two do not overlap.
    Routine arrive() {
        co_await clearSmoke(trans);
        sayOnce(Key::Scene31FirstTalkCondition, arriving, Event::Scene31StartTalkFinish);
    }

    // Opening the close-up is enough to record the clue; no tap inside it is needed.
    void telegraphpolepartwindow() {
        caption(openCloseUp("CJ_3-1_Component_2083_lv02"), "刻着的一些古怪符号");
        save(Key::Scene31TelegraphpoleGetClueCondition, 1);
    }

    // The package is named explicitly because this close-up is not one of Scene31's own.
    void reliefpartwindow() {
        const ui::Object relief =
            PartWindow::OpenPartWindow(Package::Scene11Pkgname, "CJ1-1_Component_2011-lv02", _view);
        // These pictures go with the right eye: they show while it is there and are hidden when it
        // is picked up.
        const auto shine = childrenOf(relief, {"n15", "n18"});
        relief.setPage(1);
        setVisible(shine, isThere(Key::Scene31ReliefRightEyeCondition));
        remarkOn(relief["n8"],
                 {"无法触碰，好像是虚幻的", Key::Scene31ReliefLeftEyeFirstClickCondition, dogHasEyes});
        pickUp({.item = relief["n16"],
                .key = Key::Scene31ReliefRightEyeCondition,
                .tool = story::tenguEye,
                .then = [this, shine] {
                    setVisible(shine, false);
                    // The eye also appears in the lane as `n12`, which has to be refreshed
                    // separately from the close-up.
                    righteyecondition();
                }});
    }

    // The brush and the box are tracked by separate keys: the box's key turns its page, the
    // brush's key records the pick-up.
    void tablepartwindow() {
        const ui::Object box = openCloseUp("CJ_3-1_Component_2081_lv02")["n2"];
        box.setPage(isSet(Key::Scene31TableGameBoxCondition));
        pickUp({.item = box["n3"],
                .key = Key::Scene31TableGameBoxWrittingBrushCondition,
                .tool = brush,
                .hint = 54,
                .talkplay = true,
                .then = [this] { tablecondition(); }});
        // The key is read at the time of the tap, so once the puzzle is solved the same handler no
        // longer opens it.
        box.onTap([this, box] {
            if (!isSet(Key::Scene31TableGameBoxCondition)) boxgamepartwindow(box);
        });
    }

    // `box` is the picture in the table's close-up. On success it is turned to its open page
    // directly, while `tablecondition` does the same for the lane, and then the puzzle's close-up
    // closes.
    void boxgamepartwindow(ui::Object box) {
        slidingBlocks(*this, openCloseUp("CJ_3-1_Component_2086_lv02"),
                      successDelay(*this, {.wait = 0.6f,
                                           .key = Key::Scene31TableGameBoxCondition,
                                           .then =
                                               [this, box] {
                                                   box.setPage(1);
                                                   tablecondition();
                                                   sound().playeffect(Clip::openboxeffect);
                                               },
                                           .ending = Ending::CloseCloseUp}));
    }

    // The book and the paper are passed on to their own close-ups, whose callbacks must update the
    // stall as well as the lane.
    void divinationstallpartwindow() {
        const ui::Object stall = openCloseUp("CJ_3-1_Component_2080_lv02");
        const ui::Object book = stall["n1"], paper = stall["n3"];
        book.setPage(isSet(Key::Scene31DivinationstallBookCondition));
        paper.setPage(isSet(Key::Scene31DivinationstallPaperCondition));
        paper.setVisible(!isSet(Key::Scene31DivinationstallPaperGetRedPacketCondition));
        book.onTap([this, book] { bookpartwindow(book); });
        paper.onTap([this, paper] { paperpartwindow(paper); });
        punishWrongTaps(stall);
    }

    // Using the card changes three pictures: the chart in this close-up, the book on the stall and
    // the book in the lane.
    void bookpartwindow(ui::Object bookOnStall) {
        const ui::Object chart = openCloseUp("CJ_3-1_Component_2084_lv02");
        chart.setPage(isSet(Key::Scene31DivinationstallBookCondition));
        toolTap(*this, {.target = chart,
                        .tool = tool::Card,
                        .key = Key::Scene31DivinationstallBookCondition,
                        .otherwise = {"一张星域图"},
                        .hint = 67,
                        .then = [this, chart, bookOnStall] {
                            chart.setPage(1);
                            bookOnStall.setPage(1);
                            divinationstallcondition();
                        }});
    }

    // One sheet takes two tools in turn: the writing brush first, then the empty packet, which
    // yields `redPacket`.
    void paperpartwindow(ui::Object paperOnStall) {
        const ui::Object paper = openCloseUp("CJ_3-1_Component_2085_lv02");
        const ui::Transition writing = paper["n4"].transition("t0");
        // A sheet written on earlier is posed at the end of the writing animation, a blank one at
        // its start.
        writing.pose(isSet(Key::Scene31DivinationstallPaperCondition) ? writing.length() : 0);

        const ToolTap write{.tool = tool::WritingBrush,
                            .key = Key::Scene31DivinationstallPaperCondition,
                            .otherwise = {"一张空白画纸"},
                            .animation = writing,
                            .hint = 55,
                            .then = [this, paperOnStall] {
                                paperOnStall.setPage(1);
                                divinationstallcondition();
                                say(wroteTheRecipe);
                            }};
        const ToolTap wrap{.tool = tool::EmptyPacket,
                           .key = Key::Scene31DivinationstallPaperGetRedPacketCondition,
                           .otherwise = {"一张秘方纸条"},
                           .gives = redPacket,
                           .hint = 57,
                           .then = [this, paper, paperOnStall] {
                               // The sheet has gone into the packet, so its parts are hidden here
                               // and on the stall; the lane's copy follows from the saved key.
                               setVisible({paper["n4/n1"], paper["n4/n3"], paperOnStall}, false);
                               divinationstallcondition();
                           }};
        // The choice is made anew at each tap. With `write.key` unset the tap tries the brush;
        // after the writing is saved, the next tap in the same close-up tries the packet, with no
        // need to reopen it.
        paper.onTap([this, write, wrap] { tryTool(*this, isSet(write.key) ? wrap : write); });
    }

    // Set in `setUp` on the first visit only, and used up by `arrive`.
    EntrySmoke trans;
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeScene31() {
    return std::make_unique<Scene31>();
}
