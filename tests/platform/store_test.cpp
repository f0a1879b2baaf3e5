#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(Store, AKillAtAnyStepOfACommitLeavesAWholeFileAndAWholeCopyBeforeIt) {
    // The child is stopped at each system call of its commits in turn, before and after it, and killed there.
    int kills = 0, lost = 0, withoutCopy = 0;
    for (int stop = 1;; ++stop) {
        const TempFolder folder;
        commit(*std::make_unique<Store>(folder.path()), 1);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            raise(SIGSTOP);
            Store store(folder.path());
            for (int value : {2, 3, 4}) {
                store.set("n", value);
                store.save();
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
        int stops = 0, signal = 0;
        while (ptrace(PTRACE_SYSCALL, child, nullptr, signal) == 0 && waitpid(child, &status, 0) == child &&
               WIFSTOPPED(status)) {
            signal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
            if (signal == 0 && ++stops == stop) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                break;
            }
        }
        if (WIFEXITED(status)) {
            EXPECT_EQ(folder.read("prefs.json"), R"({"n":4})");
            break;
        }
        ++kills;
        const auto valueIn = [&](const char* file) {
            try {
                return Json::parse(folder.read(file))["n"].asInt();
            } catch (const std::exception&) {
                return 0;
            }
        };
        const int now = valueIn("prefs.json"), before = valueIn("prefs.previous.json");
        lost += now == 0;
        withoutCopy += before == 0 || before > now;
    }
    EXPECT_GT(kills, 30);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(withoutCopy, 0);
    std::cout << kills << " kills\n";
}
