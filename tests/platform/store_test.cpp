#include "support/play.h"

using prefs::Store;

namespace {

void commit(Store& store, int value) {
    store.set("n", value);
    ASSERT_TRUE(store.save());
}

}  // namespace

TEST(Store, AFramesSavesReachTheDiskTogetherAtItsEnd) {
    const TempFolder folder;
    Store store(folder.path());
    commit(store, 1);
    store.beginFrame();
    commit(store, 2);
    store.set("名", "值");
    EXPECT_EQ(folder.read("prefs.json"), R"({"n":1})");
    store.endFrame();
    EXPECT_EQ(folder.read("prefs.json"), R"({"n":2,"名":"值"})");
}

TEST(Store, ADamagedFileIsSetAsideAndTheOneBeforeItUsed) {
    for (const char* damage : {"", R"({"n":)", "\xff\xfe garbage", "[1]"}) {
        const TempFolder folder;
        for (int value : {1, 2}) {
            Store store(folder.path());
            commit(store, value);
        }
        folder.write("prefs.json", damage);
        Store store(folder.path());
        EXPECT_EQ(store.get("n"), Json(1));
        commit(store, 3);
        EXPECT_TRUE(std::filesystem::exists(folder.path("prefs.json.damaged")));
        EXPECT_EQ(folder.read("prefs.json.damaged"), damage);
        EXPECT_EQ(folder.read("prefs.previous.json"), R"({"n":1})");
    }
}

TEST(Store, AFailedCommitLeavesTheOldFileAndIsTriedAgain) {
    const TempFolder folder;
    Store store(folder.path());
    std::vector<std::string> unwritten;
    store.onUnwritten = [&](const std::string& key) { unwritten.push_back(key); };
    commit(store, 1);
    std::filesystem::create_directory(folder.path("prefs.json.new"));
    store.set("a", 1);
    EXPECT_FALSE(store.save());
    EXPECT_THAT(unwritten, ElementsAre("a"));
    EXPECT_EQ(folder.read("prefs.json"), R"({"n":1})");
    std::filesystem::remove(folder.path("prefs.json.new"));
    commit(store, 2);
    EXPECT_EQ(folder.read("prefs.json"), R"({"a":1,"n":2})");
}
