/*
 * Checks that the resources beside the program hold what the code refers to. One test collects
 * names from the sources with regular expressions and looks for a path for each; the other
 * launches the game and asks for hints, tool icons and book pages by number.
 */
#include <fstream>
#include <regex>

#include "interface/hints.h"
#include "shell/texts.h"
#include "support/play.h"

namespace fs = std::filesystem;

namespace {

/// The first group of every match in the game's own sources. Bound items lie inside components, not in files.
std::set<std::string> namedInCode(const char* pattern) {
    // Matching goes line by line, so a name is found only if the context in its pattern stands on
    // the same line.
    const std::regex expression(pattern);
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(SOURCE_FOLDER)) {
        if (!entry.is_regular_file() || entry.path().string().find("/platform/") != std::string::npos)
            continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);)
            if (line.find('"') != line.npos && line.find("bindItem") == line.npos)
                for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end;
                     ++match)
                    names.insert((*match)[1]);
    }
    return names;
}

std::vector<std::string> cookedFiles() {
    std::vector<std::string> files;
    // Folders are listed along with files, which lets a package name match its folder.
    for (const auto& entry : fs::recursive_directory_iterator(engine::Resources::besideProgram()))
        files.push_back(entry.path());
    return files;
}

}  // namespace

TEST(Assets, HoldEverythingThatTheCodeNames) {
    const auto files = cookedFiles();
    const struct {
        // The path must end with before + name + after: "npc_hro_zc" needs
        // "/lumo/Main/npc_hro_zc.json". With a null after, before + name may stand anywhere in the
        // path.
        const char *pattern, *before, *after;
    } kinds[]{
        {R"re(Pkgname = "([^"]+)")re", "/lumo/", ""},
        {R"re("(\w[\w-]*_[Cc]omponent_[\w-]*(?:lv0\d|window|End|Start|Remind))")re", "/", ".json"},
        {R"re("(Component_\w+)")re", "/lumo/Assembly/", ".json"},
        {R"re("(npc_\w+)")re", "/lumo/Main/", ".json"},
        {R"re("(Prefabs/[\w-]+)")re", "/", nullptr},
        {R"re("((?:hro|pelq|xdr|woman|glt|kuemq|xhh)\d+|kuefq|zqo)")re", "/Audio/Dubbing/", ".ogg"},
        {R"re((?:playeffect\(|string_view \w+(?:effect|effcet|btn) = )"(\w+)")re", "/Audio/Effect/", ".ogg"},
        {R"re(bgm(?: = |\()"(\w+)")re", "/Audio/BGM/", ".ogg"},
        // An address may be only the beginning of a family's.
        {R"re("ui://([^"/]+/[^"]+)")re", "/lumo/", nullptr},
    };
    for (const auto& [pattern, before, after] : kinds) {
        const auto names = namedInCode(pattern);
        // Without this a pattern that no longer matches anything would pass unnoticed.
        EXPECT_THAT(names, Not(IsEmpty())) << pattern;
        for (const auto& name : names)
            EXPECT_TRUE(std::ranges::any_of(files, [&](const std::string& file) {
                return after ? file.ends_with(before + name + after) : file.find(before + name) != file.npos;
            })) << name;
    }
}

TEST_F(Play, EveryHintToolIconAndBookPageIsThere) {
    launch();
    const auto& resources = engine::Resources::current();
    // Ids count from 0 but the files from 1, so id 0 belongs to tips1.
    for (int id = 0; id < kHintCount; ++id) {
        EXPECT_THAT(ReadTipstext::gettipstext(id), HasSubstr("[color")) << id;
        EXPECT_TRUE(resources.has("lumo/Tips-Xiansuo/tips" + std::to_string(id + 1) + ".json")) << id;
    }
    // The ids run from 100 to 173 without a gap but for 103. The comparison also demands that 103
    // has no icon.
    for (int id = tool::Pliers; id <= tool::SmallBlock; ++id)
        EXPECT_EQ(resources.has("lumo/Assembly/" + std::to_string(id) + ".json"), id != 103) << id;
    for (int page = 1; page <= 5; ++page) EXPECT_NE(ReadCheckTextScene21::getchecktextscene21(page), "");
    for (int page = 1; page <= 4; ++page) EXPECT_NE(ReadCheckTextScene41::getchecktextscene41(page), "");
}
