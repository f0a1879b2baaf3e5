/*
 * Keeps two lists in the save store: the hints still pending and the hints done. A stored pending
 * list with at least one entry is used as it is; otherwise it is rebuilt from the done list, the
 * chapter reached and the object states that finished steps leave behind, and then saved.
 * Finishing a hint moves its id from the first list to the second.
 */
#include "interface/hints.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace {

/// The first hint of the prologue and of each chapter.
constexpr std::array<int, 5> kFirstHintOf{0, 3, 33, 54, 78};

/// The object state that each hint's step leaves behind; hint 50, drawing water, leaves none.
struct Trace {
    int hint;
    SaveKey key;
    // The least value that proves the step; a higher one proves it too.
    int state;
};

// One key can prove several hints. A Scene13DoorHoleCondition of 1 proves hint 8 alone, while 3
// proves both 8 and 16. No state here is below 1, so a key that is absent or 0 proves nothing.
constexpr Trace kTraces[]{
    {0, Key::Scene01CupboardFirstClickCondition, 1},
    {1, Key::Scene01BoxPliersCondition, 2},
    {2, Key::Scene01CupBoardCondition, 1},
    {3, Key::Scene11HammerHandleCondition, 2},
    {4, Key::Scene12LedgerFirstClickCondition, 1},
    {5, Key::Scene12BoxHammerCondition, 2},
    {6, Key::Scene12LadderGlassCondition, 1},
    {7, Key::Scene12DoorCondition, 1},
    {8, Key::Scene13DoorHoleCondition, 1},
    {9, Key::Scene12DeskDonationCondition, 2},
    {10, Key::Scene13ToolBoxSawCondition, 2},
    {11, Key::Scene11WoodCondition, 1},
    {12, Key::Scene13PopcornmachineCloseCondition, 2},
    {13, Key::Scene13PopcornmachineBucketCondition, 1},
    {14, Key::Scene13PopPopcornmachineFireWoodCondition, 2},
    {15, Key::Scene13PopcornmachineMakeSmokeFinishCondition, 1},
    {16, Key::Scene13DoorHoleCondition, 3},
    {17, Key::Scene14ClothesHangerKinfeCondition, 2},
    {18, Key::Scene14PictureCondition, 1},
    {19, Key::Scene14CupboardAlcoholCondition, 2},
    {20, Key::Scene14TvGameSuccessCondition, 1},
    {21, Key::Scene15FreezerIceBlockCondition, 2},
    {22, Key::Scene15DogStatueFirstClickCondition, 1},
    {23, Key::Scene14CookingBenchCondition, 1},
    {24, Key::Scene14CookingBenchPenHeadCondition, 2},
    {25, Key::Scene14TvTableGlueCondition, 1},
    {26, Key::Scene15PenpylonsPenRodCondition, 2},
    {27, Key::Scene15CupboardCondition, 1},
    {28, Key::Scene15CupboardCinnabarblockCondition, 2},
    {29, Key::Scene15GrinderCinnabarPowderCondition, 2},
    {30, Key::Scene15DeskInkstoneCondition, 2},
    {31, Key::Scene15DeskTalismanUseCondition, 2},
    {32, Key::Scene12SealExistCondition, 2},
    {33, Key::Scene21BagBookLastPageGetClueCondition, 1},
    {34, Key::Scene22CartOilCondition, 2},
    {35, Key::Scene23CrowbarCondition, 2},
    {36, Key::Scene23NestChiselCondition, 2},
    {37, Key::Scene23CemeteryWheelCondition, 2},
    {38, Key::Scene22CartCondition, 1},
    {39, Key::Scene22CartKeyCondition, 2},
    {40, Key::Scene22HallDoorCondition, 1},
    {41, Key::Scene24MemorialtabletCircleStone, 2},
    {42, Key::Scene23TableBoxBoardCondition, 2},
    {43, Key::Scene22IronBoxCondition, 1},
    {44, Key::Scene22IronBoxBoardCondition, 2},
    {45, Key::Scene24GameIncenseCondition, 2},
    {46, Key::Scene24TableBoxBraceletCondition, 2},
    {47, Key::Scene24TableTapeCondition, 2},
    {48, Key::Scene24CenserCondition, 2},
    {49, Key::Scene25BoatBoxHandleCondition, 2},
    {51, Key::Scene23CemeteryGraveBoneAshCondition, 2},
    {52, Key::Scene21IncenseCondition, 2},
    {53, Key::Scene21DieselenginePowerCondition, 1},
    {54, Key::Scene31TableGameBoxWrittingBrushCondition, 2},
    {55, Key::Scene31DivinationstallPaperCondition, 1},
    {56, Key::Scene32RedPacketCondition, 2},
    {57, Key::Scene31DivinationstallPaperGetRedPacketCondition, 1},
    {58, Key::Scene32DoorCondition, 1},
    {59, Key::Scene33PepperGroundShovelCondition, 2},
    {60, Key::Scene32LandButtonCondition, 2},
    {61, Key::Scene32BoxRopeCondition, 2},
    {62, Key::Scene33DoorWoodCondition, 2},
    {63, Key::Scene33LadderRopeCondition, 1},
    {64, Key::Scene32KeyCondition, 2},
    {65, Key::Scene33WellCondition, 1},
    {66, Key::Scene33TableBoxCardCondition, 2},
    {67, Key::Scene31DivinationstallBookCondition, 1},
    {68, Key::Scene34IronBoxAxeCondition, 2},
    {69, Key::Scene34IronGateCondition, 1},
    {70, Key::Scene35WallBoxScissorsCondition, 2},
    {71, Key::Scene35PillowPaperCondition, 2},
    {72, Key::Scene34TorchPaperCondition, 1},
    {73, Key::Scene34IronWallCondition, 1},
    {74, Key::Scene35BedBoxKeyCondition, 2},
    {75, Key::Scene35DiaryCondition, 1},
    {76, Key::Scene34ChessComBoxKeyCondition, 2},
    {77, Key::Scene35GirlSaveCondition, 1},
    {78, Key::Scene41DiaryFirstPageFinish, 1},
    {79, Key::Scene42ArmComDreamCondition, 1},
    {80, Key::Scene41CeilBoxHammerCondition, 2},
    {81, Key::Scene42ArmComDreamCondition, 2},
    {82, Key::Scene43KnifeCondition, 2},
    {83, Key::Scene43GoldmanRedgemstoneCondition, 2},
    {84, Key::Scene43GoldFlowerBlueBallCondition, 2},
    {85, Key::Scene43TreasureBoxCondition, 1},
    {86, Key::Scene42WallRealityCondition, 1},
    {87, Key::Scene45ColumnxiCondition, 1},
    {88, Key::Scene45ColumnnuCondition, 1},
    {89, Key::Scene45ColumnleCondition, 1},
    {90, Key::Scene44BoxLittleBoardCondition, 2},
    {91, Key::Scene45ColumnaiCondition, 1},
    {92, Key::Scene41WallBoxCoinCondition, 2},
    {93, Key::Scene43pictureCondition, 1},
    {94, Key::Scene44SkeletonShortPointerCondition, 2},
    {95, Key::Scene44GrassPartCondition, 2},
    {96, Key::Scene43ClockCondition, 1},
    {97, Key::Scene41CeilBoxPotionCondition, 2},
    {98, Key::Scene41GrinderGrassCondition, 1},
    {99, Key::Scene45CoffinPowderCondition, 1},
};

/// Keys read, and so saved at their first value, before their own chapter: the hit points ask from the
/// prologue on whether the ghost of scene 1-1 has shown, and scene 2-1 reads how chapter 3 ended from its
/// first visit on.
constexpr SaveKey kReadEarly[]{Key::Scene11GhostAniPlayEnd, Key::Scene35LastPlotTalkFinishCondition};

// Gives 0 for an absent key without loading it. Loading would save the key at its first value, and
// a new key named after a later scene would then raise chapterReached().
int storedInt(SaveKey key) {
    return LocalSave::HasKey(key) ? LocalSave::LoadData<int>(key) : 0;
}

/// 0 to 4 for a name such as "Scene23…", the digit after "Scene"; -1 for any other.
int chapterOfName(std::string_view name) {
    // The size is tested before name[5] is read, so a bare "Scene" gives -1. "Scene51" gives -1 as
    // well, because its digit is above 4.
    if (!name.starts_with("Scene") || name.size() < 6 || name[5] < '0' || name[5] > '4') return -1;
    return name[5] - '0';
}

/// Made again from the hints done, those of every chapter before the one reached, and those whose steps have
/// left their traces.
TipsModel rebuiltHintProgress() {
    std::vector<int> finished;
    // Takes over the stored list in its order, without repeats and without ids outside 0 to 99.
    for (int id : finishedHints())
        if (id >= 0 && id < kHintCount && std::ranges::count(finished, id) == 0) finished.push_back(id);
    // Counts every hint before the chapter reached as done. In chapter 2 these are 0 to 32, as
    // that chapter begins at 33; in the prologue there are none.
    for (int id = 0; id < kFirstHintOf[chapterReached()]; ++id)
        if (std::ranges::count(finished, id) == 0) finished.push_back(id);
    // Adds the steps done within the current chapter. Hint 50 has no trace, so unless it is listed
    // as done it stays pending until chapter 3 is reached.
    for (const auto& [id, key, state] : kTraces)
        if (std::ranges::count(finished, id) == 0 && storedInt(key) >= state) finished.push_back(id);

    // Ids are struck out of the first list, so those left keep its order.
    TipsModel progress = InitGamedata::firstHintProgress();
    for (int id : finished) std::erase(progress.alltipsnumberlist, id);
    engine::log(engine::Level::Warning, "TipsProgress is made again from " + std::to_string(finished.size()) +
                                            " hints done; the current hint is " +
                                            std::to_string(progress.alltipsnumberlist.front()));
    // Saved so that the next hintProgress() can read the list and needn't rebuild it.
    LocalSave::SaveData(Key::TipsProgress, progress);
    // Written only when something was added or dropped; a removed repeat counts as a change too.
    if (finished != finishedHints()) LocalSave::SaveData(Key::TipsAlreadyFinish, finished);
    return progress;
}

}  // namespace

// A missing list and an empty one both lead to the rebuilding, so this call can write to the store
// as well as read it.
TipsModel hintProgress() {
    if (LocalSave::HasKey(Key::TipsProgress)) {
        TipsModel stored = LocalSave::LoadData<TipsModel>(Key::TipsProgress);
        // What can be read always has a hint pending.
        if (!stored.alltipsnumberlist.empty()) return stored;
    }
    return rebuiltHintProgress();
}

// Returns the list as stored; repeats and bad ids are sorted out only when progress is rebuilt.
std::vector<int> finishedHints() {
    return LocalSave::LoadData<std::vector<int>>(Key::TipsAlreadyFinish);
}

// Takes the highest chapter that any sign in the store points to. No sign lowers the number, so
// one that is missing does no harm as long as another is there.
int chapterReached() {
    int chapter = 0;
    // The name of a saved key is enough, whatever its value: one that begins with "Scene23" shows
    // chapter 2. The keys in kReadEarly are passed over, since they can be saved before their
    // chapter begins.
    for (const std::string& key : LocalSave::SavedKeys())
        if (std::ranges::count(kReadEarly, key, &SaveKey::name) == 0)
            chapter = std::max(chapter, chapterOfName(key));
    // Catches a scene that is open but has saved no key of its own yet: "Scene31" gives 3.
    if (LocalSave::HasKey(Key::NowOpenScene))
        chapter = std::max(chapter, chapterOfName(LocalSave::LoadData<std::string>(Key::NowOpenScene)));
    // Picking up the seal is the step of hint 32, the last of chapter 1, so it already counts as
    // chapter 2.
    if (storedInt(Key::Scene12SealExistCondition) == ConditionState::alreadypickup)
        chapter = std::max(chapter, 2);
    if (storedInt(Key::Scene21LastPlotFinisCondition) == 1) chapter = std::max(chapter, 3);
    if (storedInt(Key::Scene35LastPlotTalkFinishCondition) == 1) chapter = 4;
    // A chapter whose end card is still to be seen is over.
    if (const int ended = storedInt(Key::SectionEndValue); ended >= 1 && ended <= 4)
        chapter = std::max(chapter, std::min(ended + 1, 4));
    // Lies between 0 and 4, as the lookup in kFirstHintOf needs. An ended chapter 2 gives 3; an
    // ended chapter 4 stays at 4.
    return chapter;
}

void TipsFinish::removenowfinishtips(int removeindex) {
    TipsModel progress = hintProgress();
    // Nothing is saved in two cases: the id isn't pending, or it is the last one pending. Saving
    // an empty list would make hintProgress() take the progress for lost and rebuild it.
    if (std::erase(progress.alltipsnumberlist, removeindex) == 0 || progress.alltipsnumberlist.empty())
        return;
    LocalSave::SaveData(Key::TipsProgress, progress);
    auto finished = finishedHints();
    // Added at the end, which keeps the list in the order of doing.
    finished.push_back(removeindex);
    LocalSave::SaveData(Key::TipsAlreadyFinish, finished);
}
