#include <pugixml.hpp>

#include "support/walkthrough.h"

namespace {

Progress inTheCell(std::vector<std::pair<SaveKey, int>> keys, std::vector<HeldTool> tools = {}) {
    keys.emplace_back(Key::Scene35FirstEnterTalkCondition, 1);
    return {.scene = "Scene35", .keys = keys, .tools = tools};
}

using Row = std::map<std::string, std::string>;

/// The rows of the first table at or under `node` whose columns begin with `columns`, as a picture writes
/// them in `ui:for="a b: 1 2; 3 4"`.
std::vector<Row> tableOf(pugi::xml_node node, std::string_view columns) {
    const auto found = node.find_node([&](pugi::xml_node candidate) {
        return std::string_view(candidate.attribute("ui:for").value()).starts_with(columns);
    });
    std::vector<Row> rows;
    if (!found) return rows;
    const std::string table = found.attribute("ui:for").value();
    std::istringstream header(table.substr(0, table.find(':')));
    const std::vector<std::string> names{std::istream_iterator<std::string>(header), {}};
    std::istringstream body(table.substr(table.find(':') + 1));
    for (std::string line; std::getline(body, line, ';');) {
        std::istringstream cells(line);
        Row& row = rows.emplace_back();
        for (const auto& name : names) cells >> row[name];
    }
    return rows;
}

TEST_F(Play, Scene35GivesUpEachToolOnceAndOnlyFromWhatWasOpened) {
    Game& game = resume({.scene = "Scene35"});
    EXPECT_EQ(game.readTalk().size(), 4u);
    const auto nothingToTake = [](Game& game) {
        for (const auto& [place, thing] : {std::pair{"n1", "top/n2"}, {"n4", "top/n6"}, {"n9", "top/n7"}}) {
            game.press(std::string("Scene35/") + place);
            EXPECT_FALSE(game.reachable(thing)) << place;
            game.back();
        }
    };
    nothingToTake(game);

    walkthrough::playScene(game, 71);
    EXPECT_THAT(game.tools(), ElementsAre(tool::BlankNote));
    Game& again = restart();
    EXPECT_FALSE(again.talk());
    nothingToTake(again);
}

TEST_F(Play, Scene35TheBedBoxNeedsBothTheNoteAndTheWall) {
    for (const SaveKey half : {Key::Scene34TorchPaperCondition, Key::Scene34IronWallCondition}) {
        Game& game = resume(inTheCell({{half, 1}}));
        game.press("Scene35/n9");
        game.tap("top/n3");
        EXPECT_EQ(game.banner(), "好像还缺了点什么线索，先去找找吧");
        game.settle();
        game.turnDials({{"n3", 1}, {"n4", 4}, {"n5", 1}, {"n6", 3}});
        EXPECT_EQ(game.state(Key::Scene35BedBoxCondition), 0) << half.name;
    }
}

// The bed box's clue is drawn, not written: the note names four places in order, and the map behind the iron
// wall of scene 3-4 gives each a sign. The way on the map must be one unbroken line through the note's
// places, in its order, from inside one place to inside the next and past the pagoda; and their signs, in
// that order, must be what opens the box.
TEST_F(Play, Scene35TheWayOnTheMapIsTheBedBoxsAnswer) {
    pugi::xml_document props;
    ASSERT_TRUE(props.load_file(ASSET_FOLDER "/lumo/changjing3-4/_props.svg"));
    const auto frame = props.find_node(
        [](pugi::xml_node node) { return node.attribute("id").value() == std::string("wall-frame"); });
    const auto legs = tableOf(props, "from to x1 y1 cx cy x2 y2");
    const auto places = tableOf(frame, "place sign x y");
    const auto note = tableOf(props, "place words");
    ASSERT_FALSE(legs.empty());
    ASSERT_EQ(places.size(), 5u);

    const auto place = [&](const std::string& name) {
        const auto found = std::ranges::find(places, name, [](const Row& row) { return row.at("place"); });
        return found == places.end() ? Row{} : *found;
    };
    // A place is drawn 120 across about its point; a leg ends within it, not short of it.
    const auto within = [&](const std::string& name, const std::string& x, const std::string& y) {
        const Row at = place(name);
        return !at.empty() && std::abs(std::stod(x) - std::stod(at.at("x"))) <= 70 &&
               std::abs(std::stod(y) - std::stod(at.at("y"))) <= 66;
    };
    std::vector<std::string> way{legs.front().at("from")};
    for (const Row& leg : legs) {
        EXPECT_EQ(leg.at("from"), way.back()) << "the way breaks off";
        EXPECT_TRUE(within(leg.at("from"), leg.at("x1"), leg.at("y1"))) << leg.at("from");
        EXPECT_TRUE(within(leg.at("to"), leg.at("x2"), leg.at("y2"))) << leg.at("to");
        way.push_back(leg.at("to"));
    }
    std::vector<std::string> noted;
    for (const Row& row : note) noted.push_back(row.at("place"));
    EXPECT_EQ(way, noted);
    EXPECT_THAT(way, Not(Contains("pagoda")));

    Game& game =
        resume(inTheCell({{Key::Scene34TorchPaperCondition, 1}, {Key::Scene34IronWallCondition, 1}}));
    game.press("Scene35/n9");
    std::vector<std::pair<std::string, int>> turns;
    for (const auto& stop : way)
        if (const Row at = place(stop); !at.empty())
            turns.emplace_back("n" + std::to_string(3 + turns.size()), std::stoi(at.at("sign")) - 1);
    ASSERT_EQ(turns.size(), 4u);
    game.turnDials(turns);
    EXPECT_EQ(game.state(Key::Scene35BedBoxCondition), 1);
}

TEST_F(Play, Scene35QuittingAfterTheRescueLosesNeitherTheTalkNorTheCard) {
    Game& game = resume(inTheCell({}, {tool::TubeKey}));
    game.press("Scene35/n11");
    game.select(tool::TubeKey);
    game.tap("top");
    for (int frames = 0; frames < 1200 && !game.talk(); ++frames) {
        ASSERT_FALSE(game.touchOn());
        game.wait(1 / 60.);
    }
    EXPECT_TRUE(game.hintIsDone(77));

    Game& again = restart();
    EXPECT_EQ(again.readTalk().size(), 2u);
    EXPECT_EQ(again.state(Key::SectionEndValue), 3);

    Game& atTheCard = restart();
    EXPECT_FALSE(atTheCard.talk());
    EXPECT_TRUE(atTheCard.isOpen("SectionEnd"));
}

}  // namespace
