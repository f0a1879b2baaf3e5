/*
 * Cooks small drawings made on the spot and checks the complaints, the number of layers redrawn,
 * the resulting layout and the handling of spoilt output. draw writes a source file, cook
 * processes the folder, and show does both before putting the component on a stage.
 */
#include "cook/expression.h"
#include "support/workshop.h"

using Cooker = Workshop;

TEST_F(Cooker, RefusesABrokenFileWithItsNameAndLine) {
    const std::pair<const char*, const char*> cases[]{
        {"<g>\n<rect></g>", "c.svg:3: Start-end tags mismatch"},
        {"\n<rect fill='url(#nothing)'/>", "c.svg:3: nothing has the id #nothing"},
        {"<g ui:name='a'/>\n<g ui:name='a'/>", "c.svg:3: a second child named"},
        {"<g ui:nmae='a'/>", "c.svg:2: unknown attribute ui:nmae"},
        {"<rect ui:for='k: 1..2' x='{j}'/>", "c.svg:2: unknown name j"},
        {"<ui:transition name='t'>\n<ui:tween target='gone' x='1'/></ui:transition>",
         "c.svg:3: no child gone"},
    };
    for (const auto& [content, complaint] : cases) {
        draw("lumo/p/c.svg", content);
        EXPECT_THAT([&] { cook(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

TEST_F(Cooker, RedrawsOnlyTheLayersThatChangedEvenThroughTheKit) {
    draw("lumo/p/c.svg", "<circle ui:name='a' cx='50' cy='50' r='20'/><use ui:name='b' href='#prop'/>");
    draw("kit.svg", "<circle id='prop' cx='200' cy='50' r='20'/>");
    EXPECT_EQ(cook(), 2);
    EXPECT_EQ(cook(), 0);
    draw("kit.svg", "<circle id='prop' cx='200' cy='50' r='30'/><circle id='unused' r='5'/>");
    // Only b uses the changed shape; a keeps its picture, and the unused circle costs nothing. The
    // folder still holds two pictures, so the replaced one is gone.
    EXPECT_EQ(cook(), 1);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.path("cooked/pictures"))), 2);
}

TEST_F(Cooker, PlacesChildrenFromTablesAndMacrosWhereTheyWereDrawn) {
    // The raw string needs its own delimiter, because the drawing contains a parenthesis followed
    // by a quote.
    const ui::Object made = show(R"svg(
        <ui:macro id="peg" name="" x="0"><rect ui:name="{name}" x="{x}" width="20" height="10"/></ui:macro>
        <g ui:name="row" transform="translate(100 200) scale(2)"><ui:peg ui:for="n: 1..3" name="p{n}" x="{i*30}"/></g>)svg");
    EXPECT_EQ(made["row"].position(), (Vec2{100, 200}));
    // `i` counts from 0, so p3 has x = 60, which the row's scale of 2 turns into 120.
    EXPECT_EQ(made["row/p3"].position(), (Vec2{120, 0}));
    EXPECT_EQ(made["row/p3"].size(), (Vec2{40, 20}));
    // 2+3*-(1-2) is 2+3*1 = 5; 7%2 is 1, so cos(90) is chosen, and in degrees that is 0.
    EXPECT_EQ(cook::substitute("{2+3*-(1-2)} {if(7%2>0,cos(90),1)} {k}", {{"k", "金"}}), "5 0 金");
}

TEST_F(Cooker, AMissingOrDamagedAssetIsNamed) {
    show("<circle cx='50' cy='50' r='20'/>");
    const auto namesTheFile = testing::ThrowsMessage<engine::AssetError>(HasSubstr("cooked/lumo/p/c.json"));
    const auto& resources = engine::Resources::current();
    // Blanks of the same length, so the file's size gives nothing away.
    folder.write("cooked/lumo/p/c.json", std::string(folder.read("cooked/lumo/p/c.json").size(), ' '));
    EXPECT_THAT([&] { resources.read("lumo/p/c.json"); }, namesTheFile);
    std::filesystem::remove(folder.path("cooked/lumo/p/c.json"));
    EXPECT_THAT([&] { resources.checkAll(); }, namesTheFile);
}
