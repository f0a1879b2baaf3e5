/*
 * Lets the player lay offerings and incense in a formation, and shows the result in the close-up
 * and in the scene. Each offering is a table row that ties a tool to a save key and its pictures.
 * A tap saves the key for the tool in hand, then redraws both views from the keys and calls
 * judgesuccess. The incense stands apart from the table, as it is first placed and then lit.
 */
#include "scenes/chapter2/formation.h"

#include "scenes/chapter2/progress.h"
#include "scenes/mechanics/tools.h"
#include "story/chapter2/threshing_ground.h"

namespace {

using namespace story::threshing_ground;

struct Offering {
    int tool;
    SaveKey key;
    std::array<std::string_view, 2> near, far;  ///< its picture and halo, in the close-up and in the scene
};

constexpr Offering kOfferings[]{
    {tool::Bracelet, Key::Scene21BraceletCondition, {"n1", "n14"}, {"n10", "n19"}},
    {tool::WoodenTag, Key::Scene21BoardCondition, {"n2", "n17"}, {"n11", "n18"}},
    {tool::BarrelOfWater, Key::Scene21WaterCondition, {"n3", "n15"}, {"n12", "n20"}},
    {tool::GraveSoil, Key::Scene21SoilCondition, {"n5", "n16"}, {"n14", "n17"}},
    {tool::AshUrn, Key::Scene21BoneAshCondition, {"n6", "n7"}, {"n15", "n16"}},
};

constexpr int kUnlit = 1, kLit = 2;

// 0 is no incense, 1 is placed and 2 is burning.
int incense() {
    return stateOf(Key::Scene21IncenseCondition);
}

/// The key of the place that the tool belongs in; empty if it has none.
SaveKey placeOf(int tool) {
    if (tool == tool::Incense) return Key::Scene21IncenseCondition;
    const auto offering = std::ranges::find(kOfferings, tool, &Offering::tool);
    return offering == std::end(kOfferings) ? SaveKey{} : offering->key;
}

void showOfferings(ui::Object closeUp) {
    for (const Offering& offering : kOfferings)
        for (const auto picture : offering.near) closeUp[picture].setVisible(isSet(offering.key));
    closeUp["n4"].setVisible(incense() >= kUnlit);
    closeUp["n20"].setVisible(incense() == kUnlit);
    setVisible(childrenOf(closeUp, {"n21", "n13", "n8", "n9"}), incense() == kLit);
}

void place(const Action& changed) {
    // Nothing can be placed until the player has turned to page 5 of the book, where remarkOnPage
    // passes this key to sayOnce.
    if (!isSet(Key::Scene21BagBookLastPageGetClueCondition)) return say(tooSubtle);
    const int held = MainUI::nowclicktoolid;
    if (const SaveKey key = placeOf(held)) {
        // A filled place is left alone, so no tool is spent twice and burning incense, state 2,
        // doesn't fall back to 1.
        if (stateOf(key) > 0) return;
        ToolUse::UseToolTimes(held);
        save(key, 1);
        changed();
    } else if (!formationIsReady()) {
        // tool::None has no place either, so empty hands end up here too. Once the formation is
        // ready, such taps get no answer.
        hud::banner(held == tool::None ? "还缺少东西" : "还是别乱摆放东西了吧");
    }
}

}  // namespace

bool formationIsReady() {
    return std::ranges::all_of(kOfferings, isSet, &Offering::key) && incense() == kLit;
}

void normalmatrixcondition(ui::Object view) {
    const ui::Object normalmatrix = view["n9"];
    const bool standing = !chapter2IsOver();
    normalmatrix.setVisible(standing);
    for (const Offering& offering : kOfferings)
        for (const auto picture : offering.far) normalmatrix[picture].setVisible(isSet(offering.key));
    normalmatrix["n22"].setVisible(incense() == kUnlit);
    setVisible(childrenOf(normalmatrix, {"n13", "n21"}), incense() == kLit);
    setVisible(childrenOf(view, {"n12", "n13"}), standing && incense() == kLit);
}

void normalmatrixpartwindow(SceneView& scene, Action judgesuccess) {
    const ui::Object closeUp = scene.openCloseUp("CJ2-1_Component_2049_lv02");
    sayOnce(Key::Scene21NormalmatrixFirstClickCondition, wiredFormation);
    const Action changed = [closeUp, view = scene._view, judgesuccess] {
        showOfferings(closeUp);
        normalmatrixcondition(view);
        judgesuccess();
    };
    closeUp["n12"].onTap([changed] { place(changed); });
    // n4 shows only from state 1, so the incense has to be placed before the lighter can reach it;
    // kLit then raises the key from 1 to 2.
    toolTap(scene, {.target = closeUp["n4"],
                    .tool = tool::Lighter,
                    .key = Key::Scene21IncenseCondition,
                    .state = kLit,
                    .props = childrenOf(closeUp, {"n10", "n11", "n21"}),
                    .animation = closeUp.transition("t0").on("fire", effect(Clip::lighterfireeffect)),
                    .then = changed});
    showOfferings(closeUp);
}
