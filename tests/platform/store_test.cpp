/*
 * Drives a preferences store against real files in a temporary folder and compares what lands
 * there byte for byte. Values set in memory reach prefs.json on save(), or at the end of a frame
 * while one is open, by way of the draft prefs.json.new, and prefs.previous.json holds an earlier
 * state. The later tests disturb that path with damaged text, blocked drafts and a kill at each
 * system call, and expect a whole state to survive.
 */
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
    // Set after the frame's last save, this pair still goes out at endFrame(). Until then the file
    // stays as it was, although save() has already returned true.
    store.set("名", "值");
    EXPECT_EQ(folder.read("prefs.json"), R"({"n":1})");
    store.endFrame();
    EXPECT_EQ(folder.read("prefs.json"), R"({"n":2,"名":"值"})");
}

TEST(Store, ACommitAsideHasTheFramesSavesOnDiskOnceAwaitedAndLeavesLaterOnesToTheNext) {
    const TempFolder folder;
    Store store(folder.path());
    const auto frame = [&](const char* key, int value) {
        store.beginFrame();
        store.set(key, value);
        store.save();
        store.endFrame(true);
    };
    frame("n", 1);
    // The commit carries the values as they stood at the frame's end, so this 2, set afterwards,
    // is missing from the file and goes out with the next frame.
    store.set("n", 2);
    EXPECT_TRUE(store.finishCommit());
    EXPECT_EQ(folder.read("prefs.json"), R"({"n":1})");
    // A commit asked for while one is on its way follows it.
    frame("a", 1);
    frame("b", 1);
    EXPECT_TRUE(store.finishCommit());
    EXPECT_EQ(folder.read("prefs.json"), R"({"a":1,"b":1,"n":2})");

    std::filesystem::create_directory(folder.path("prefs.json.new"));
    frame("c", 1);
    EXPECT_FALSE(store.finishCommit());
    EXPECT_FALSE(store.keeping());
    std::filesystem::remove(folder.path("prefs.json.new"));
    // The value c of the failed commit stayed in memory and is written together with d. The copy
    // then holds a, b and n, the last state that had reached the disk.
    frame("d", 1);
    EXPECT_TRUE(store.finishCommit());
    EXPECT_EQ(folder.read("prefs.json"), R"({"a":1,"b":1,"c":1,"d":1,"n":2})");
    EXPECT_EQ(folder.read("prefs.previous.json"), R"({"a":1,"b":1,"n":2})");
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
        // Had the commit of 3 copied the damaged file over the previous one, the last good state
        // would be lost.
        EXPECT_EQ(folder.read("prefs.previous.json"), R"({"n":1})");
    }
}

TEST(Store, AFailedCommitLeavesTheOldFileIsSaidOnceAndIsTriedAgain) {
    const struct {
        const char* obstacle;
        std::function<void(const TempFolder&)> block;
        std::string cause;
    } cases[]{
        {"a folder where the draft goes",
         [](const TempFolder& folder) { std::filesystem::create_directory(folder.path("prefs.json.new")); },
         "prefs.json.new: Is a directory"},
        {"a full disk",
         [](const TempFolder& folder) {
             // Writes through this link reach /dev/full, which can be opened but answers them with
             // ENOSPC, so here the writing fails and not the opening.
             std::filesystem::create_symlink("/dev/full", folder.path("prefs.json.new"));
         },
         "prefs.json.new: No space left on device"},
    };
    for (const auto& [obstacle, block, cause] : cases) {
        SCOPED_TRACE(obstacle);
        const TempFolder folder;
        std::vector<std::string> warnings;
        const auto formerSink = engine::setLogSink([&](engine::Level level, const std::string& line) {
            if (level == engine::Level::Warning) warnings.push_back(line);
        });
        Store store(folder.path());
        std::vector<std::string> unwritten;
        int failing = 0;
        store.onUnwritten = [&](const std::string& key) { unwritten.push_back(key); };
        store.onFailing = [&] { ++failing; };
        commit(store, 1);
        block(folder);
        for (int value : {2, 3}) {
            store.set("a", value);
            EXPECT_FALSE(store.save());
        }
        // Both failed saves report the key, but the warning and onFailing come once for the whole
        // run of failures.
        EXPECT_THAT(unwritten, ElementsAre("a", "a"));
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(cause)));
        EXPECT_EQ(failing, 1);
        EXPECT_TRUE(store.takeFailingNews());
        EXPECT_FALSE(store.takeFailingNews());
        EXPECT_EQ(folder.read("prefs.json"), R"({"n":1})");

        std::filesystem::remove(folder.path("prefs.json.new"));
        // This success also writes the 3 left from the failed saves and ends the run of failures:
        // the next failure calls onFailing again, yet logs no second warning.
        commit(store, 2);
        EXPECT_EQ(folder.read("prefs.json"), R"({"a":3,"n":2})");
        block(folder);
        store.set("a", 4);
        EXPECT_FALSE(store.save());
        EXPECT_EQ(failing, 2);
        EXPECT_TRUE(store.takeFailingNews());
        EXPECT_EQ(warnings.size(), 1u);
        engine::setLogSink(formerSink);
    }
}

TEST(Store, EveryCutAndEveryWrongByteOfAFileGivesWhatCameBefore) {
    const std::string whole = R"({"a":1,"b":"x,\"}y","c":[1,{"d":2}],"e":-2.5e3,"f":null})";
    const Json::Record all = Json::parse(whole).asRecord();
    for (size_t at = 0; at <= whole.size(); ++at) {
        for (const std::string& spoilt :
             {whole.substr(0, at), whole.substr(0, at) + "\x01" + whole.substr(at)}) {
            SCOPED_TRACE(spoilt);
            const Json::Salvage read = Json::salvageObject(spoilt);
            ASSERT_LE(read.members.size(), all.size());
            // What is kept is what the whole file holds, in order, except for those left out.
            size_t next = 0;
            // The cursor only moves forward, so a member out of order or with an altered value
            // runs it to the end and fails. A cut inside -2.5e3 may leave -2, a sound number but
            // not the -2500 of the whole file, so that member must be left out.
            for (const auto& member : read.members) {
                while (next < all.size() && all[next] != member) ++next;
                EXPECT_LT(next, all.size()) << member.first;
            }
        }
    }
    EXPECT_EQ(Json::salvageObject(whole).members, all);
    EXPECT_TRUE(Json::salvageObject(whole).damage.empty());
}

TEST(Store, AKillAtAnyStepOfACommitLeavesAWholeFileAndAWholeCopyBeforeIt) {
    // The child is stopped at each system call of its commits in turn, before and after it, and killed there.
    int kills = 0, lost = 0, withoutCopy = 0;
    // Each round kills the child one stop later than the last; the loop ends when the child exits
    // before its stop is reached.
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
        // Options can be set only while the child is stopped, here by its own SIGSTOP.
        // TRACESYSGOOD adds 0x80 to system call stops, which tells them from real signals.
        ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
        int stops = 0, signal = 0;
        while (ptrace(PTRACE_SYSCALL, child, nullptr, signal) == 0 && waitpid(child, &status, 0) == child &&
               WIFSTOPPED(status)) {
            // A system call stop passes nothing on, while a real signal is delivered when the
            // child is resumed. Entering and leaving a call count as two stops.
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
        // The values written are 1 to 4, so 0 is free to mean a missing or unreadable file.
        const auto valueIn = [&](const char* file) {
            try {
                return Json::parse(folder.read(file))["n"].asInt();
            } catch (const std::exception&) {
                return 0;
            }
        };
        const int now = valueIn("prefs.json"), before = valueIn("prefs.previous.json");
        lost += now == 0;
        // The copy may equal the current value but not be newer. At the earliest stops the child
        // has written nothing yet, so the parent's single commit must already have left a copy.
        withoutCopy += before == 0 || before > now;
    }
    EXPECT_GT(kills, 30);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(withoutCopy, 0);
    std::cout << kills << " kills\n";
}
