/*
 * Declares the constants by which the code names a stored value, so that a mistyped key is a
 * compile error rather than a quiet read of an absent one. A constant carries only the name: the
 * type of the value and its default are settled where it is read or written, through LocalSave or
 * the ControlItemCon queries. Nothing here touches the store, and the order of the entries has no
 * effect. Callers write the short alias declared at the end, as in Key::TipsProgress.
 */
#pragma once

#include <string_view>

// A type of its own keeps an ordinary string from being taken for a key without notice. The view
// owns no characters: the constants below point at string literals, which live as long as the
// program, so copies cost next to nothing. A SaveKey built from a temporary std::string would
// outlive its text.
struct SaveKey {
    std::string_view name;

    // Lets a default-made SaveKey{} stand for "no key": its name is empty and the test gives
    // false, while Key::PlayerHp gives true. Because it is explicit, it works in a condition, but
    // a key passed where an int state is expected does not compile.
    explicit operator bool() const { return !name.empty(); }
};

/// Every key of the store. A few are stored under another spelling, which saved games rely on.
namespace LocalDataPathName {

// The # operator turns the argument into text, so SAVE_KEY(PlayerHp) declares PlayerHp with the
// stored name "PlayerHp". The identifier is therefore part of the save format: after a rename the
// game looks under a new key, finds nothing and starts from the default, while the old value stays
// behind unread. To rename an entry in code alone, write the constant out with its old spelling,
// as Scene33DoorWoodCondition does.
#define SAVE_KEY(name)              \
    inline constexpr SaveKey name { \
#name                       \
    }

// The entries of this first group belong to no single scene and differ in type. The type is not
// recorded here, so a reader must ask LoadData for the one that was saved; a read that fails
// deletes the stored value.
SAVE_KEY(SettingVolume);
SAVE_KEY(SectionEndValue);
// Holds a TipsModel as JSON text. A new game gets the ids 0 to 499, and each load checks their
// order and range before the caller sees them.
SAVE_KEY(TipsProgress);
// Seeded with 0, the first id in the seeded TipsProgress list.
SAVE_KEY(TipsNowId);
// Holds a list of ints, seeded empty. An empty list is valid here, whereas in TipsProgress it
// counts as unreadable.
SAVE_KEY(TipsAlreadyFinish);
SAVE_KEY(NowCompletechapterNum);
SAVE_KEY(GuideTipsClickCondition);
// Holds a view name as plain text, such as "Scene01". ChangeScenecurrency fades out the view named
// here, so the value must still be the scene being left when that call is made.
SAVE_KEY(NowOpenScene);
SAVE_KEY(TotalSceneArr);
SAVE_KEY(ToolDataList);
SAVE_KEY(PlayerHp);

// For a scene object's integer, the query that reads it first also picks its default: isSet saves
// 0 under an absent key, isThere saves 1. Mixing them on one key changes the answer. If isThere
// comes first, it saves 1 and a later isSet gives true; if isSet comes first, it saves 0 and gives
// false.
SAVE_KEY(Scene01BoxCondition);
SAVE_KEY(Scene01CupBoardCondition);
SAVE_KEY(Scene01BoxPliersCondition);
SAVE_KEY(Scene01OpenTalkFinishCondition);
SAVE_KEY(Scene01CupboardFirstClickCondition);
SAVE_KEY(Scene01ExpressBoxFirstClickCondition);

SAVE_KEY(Scene10BoardFirstClickCondition);
SAVE_KEY(Scene10HoleFirstClickCondition);
SAVE_KEY(Scene10FirstClickEnterNextScene);

SAVE_KEY(Scene11HammerHandleCondition);
SAVE_KEY(Scene11WoodFirstClickCondition);
SAVE_KEY(Scene11WoodCondition);
SAVE_KEY(Scene11ReliefFirstClickCondition);
SAVE_KEY(Scene11GhostAniPlayEnd);

SAVE_KEY(Scene12DoorCondition);
SAVE_KEY(Scene12DoorFirstClick);
SAVE_KEY(Scene12BoxCondition);
SAVE_KEY(Scene12DeskDonationCondition);
SAVE_KEY(Scene12LadderGlassCondition);
SAVE_KEY(Scene12BoxHammerCondition);
// Read through isThere, so an absent value becomes 1 and only 2 means gone.
SAVE_KEY(Scene12SealExistCondition);
SAVE_KEY(Scene12FirstTouchGlassCondition);
SAVE_KEY(Scene12GlassGetCondition);
SAVE_KEY(Scene12DeskDonationGameWoodCondition);
SAVE_KEY(Scene12SealWallFirstClickCondition);
SAVE_KEY(Scene12LedgerFirstClickCondition);

SAVE_KEY(Scene13ToolBoxCondition);
SAVE_KEY(Scene13ToolBoxSawCondition);
SAVE_KEY(Scene13ToolBoxLighterCondition);
SAVE_KEY(Scene13DoorUmbrellaCondition);
SAVE_KEY(Scene13DoorHoleCondition);
SAVE_KEY(Scene13RedPepperCondition);
SAVE_KEY(Scene13GreenPepperCondition);
SAVE_KEY(Scene13PopcornmachineBucketCondition);
// The letter order is part of the stored name, since the macro copies it. A respelled identifier
// would no longer find the value in existing saves.
SAVE_KEY(Scene13PopcornmachineFristClickCondition);
SAVE_KEY(Scene13BucketCondition);
SAVE_KEY(Scene13PopcornmachineCloseCondition);
SAVE_KEY(Scene13PopPopcornmachineFireWoodCondition);
SAVE_KEY(Scene13DoorFirstClickCondition);
SAVE_KEY(Scene13WindowFirstClickCondition);
SAVE_KEY(Scene13PopcornmachineMakeSmokeFinishCondition);

SAVE_KEY(Scene14TalkFinishCondition);
SAVE_KEY(Scene14PictureCondition);
SAVE_KEY(Scene14ClothesHangerCondition);
SAVE_KEY(Scene14CookingBenchCondition);
SAVE_KEY(Scene14CupboardCondition);
SAVE_KEY(Scene14TvTableCondition);
SAVE_KEY(Scene14TvCondition);
SAVE_KEY(Scene14TvFirstPowerCondition);
SAVE_KEY(Scene14TvGameSuccessCondition);
SAVE_KEY(Scene14CupboardAlcoholCondition);
SAVE_KEY(Scene14ClothesHangerKinfeCondition);
SAVE_KEY(Scene14CookingBenchIceCondition);
SAVE_KEY(Scene14CookingBenchPenHeadCondition);
SAVE_KEY(Scene14TvTableGlueCondition);

SAVE_KEY(Scene15DogStatueFirstClickCondition);
SAVE_KEY(Scene15DiaryFirstClickCondition);
SAVE_KEY(Scene15DeskCondition);
SAVE_KEY(Scene15CupboardCondition);
SAVE_KEY(Scene15FreezerCondition);
SAVE_KEY(Scene15FreezerIceBlockCondition);
SAVE_KEY(Scene15PenpylonsPenRodCondition);
SAVE_KEY(Scene15DeskInkstoneCondition);
SAVE_KEY(Scene15DeskTalismanWoodCondition);
SAVE_KEY(Scene15DeskTalismanWoodFirstClickCondition);
SAVE_KEY(Scene15GrinderCondition);
SAVE_KEY(Scene15GrinderCinnabarPowderCondition);
SAVE_KEY(Scene15DeskTalismanUseCondition);
SAVE_KEY(Scene15CupboardCinnabarblockCondition);
SAVE_KEY(Scene15GhostFirstClickCondition);
SAVE_KEY(Scene15WallGetClueCondition);

SAVE_KEY(Scene21BoneAshCondition);
SAVE_KEY(Scene21BraceletCondition);
SAVE_KEY(Scene21BoardCondition);
SAVE_KEY(Scene21WaterCondition);
SAVE_KEY(Scene21IncenseCondition);
SAVE_KEY(Scene21SoilCondition);
SAVE_KEY(Scene21DieselengineFirstClickCondition);
SAVE_KEY(Scene21DieselengineOilCondition);
SAVE_KEY(Scene21DieselengineHandleCondition);
SAVE_KEY(Scene21DieselengineWireCondition);
SAVE_KEY(Scene21DieselenginePowerCondition);
SAVE_KEY(Scene21FirstEnterTalkCondition);
SAVE_KEY(Scene21TaoistFirstClickTalkCondition);
SAVE_KEY(Scene21BagBookLastPageGetClueCondition);
SAVE_KEY(Scene21BagBookFirstPageFourCondition);
SAVE_KEY(Scene21NormalmatrixFirstClickCondition);
SAVE_KEY(Scene21LastPlotFinisCondition);
SAVE_KEY(Scene21FourthChapterStartTalkPlayCondition);

SAVE_KEY(Scene22IronBoxCondition);
SAVE_KEY(Scene22IronBoxBoardCondition);
SAVE_KEY(Scene22StoneCondition);
SAVE_KEY(Scene22HallDoorCondition);
SAVE_KEY(Scene22CartCondition);
SAVE_KEY(Scene22CartOilCondition);
SAVE_KEY(Scene22CartValleyBirdCondition);
SAVE_KEY(Scene22CartKeyCondition);
SAVE_KEY(Scene22BirdFirstClickCondition);

SAVE_KEY(Scene23CrowbarCondition);
SAVE_KEY(Scene23TableCondition);
SAVE_KEY(Scene23TableFirstClickCondition);
SAVE_KEY(Scene23TableBoxCondition);
SAVE_KEY(Scene23TableBoxBoardCondition);
SAVE_KEY(Scene23TableBoxButtonCondition);
SAVE_KEY(Scene23BirdnestCondition);
SAVE_KEY(Scene23NestChiselCondition);
SAVE_KEY(Scene23CemeteryGraveCondition);
SAVE_KEY(Scene23CemeteryGraveBoneAshCondition);
SAVE_KEY(Scene23CemeteryWheelCondition);
SAVE_KEY(Scene23CemeteryOldManCondition);
SAVE_KEY(Scene23CemeteryOldManNeedItemCondition);
SAVE_KEY(Scene23CemeteryOldManHammerCondition);
SAVE_KEY(Scene23CemeteryOldManChiselCondition);
SAVE_KEY(Scene23FirstEnterTalkCondition);

SAVE_KEY(Scene24GameBoardCondition);
SAVE_KEY(Scene24GameSuccessCondition);
SAVE_KEY(Scene24GameIncenseCondition);
SAVE_KEY(Scene24CenserCondition);
SAVE_KEY(Scene24TableCondition);
SAVE_KEY(Scene24TableBoxCondition);
SAVE_KEY(Scene24TableBoxBraceletCondition);
SAVE_KEY(Scene24TableTapeCondition);
SAVE_KEY(Scene24MemorialtabletCircleStone);
SAVE_KEY(Scene24LanternFirstClickCondition);
SAVE_KEY(Scene24BasementIronBoardCondition);

SAVE_KEY(Scene25BoatBoxCondition);
SAVE_KEY(Scene25BoatStickCondition);
SAVE_KEY(Scene25BoatBarrelCondition);
SAVE_KEY(Scene25BoatBoxHandleCondition);
SAVE_KEY(Scene25ShovelCondition);

SAVE_KEY(Scene31FirstTalkCondition);
SAVE_KEY(Scene31TableGameBoxCondition);
SAVE_KEY(Scene31TableGameBoxWrittingBrushCondition);
SAVE_KEY(Scene31DivinationstallBookCondition);
SAVE_KEY(Scene31DivinationstallPaperCondition);
SAVE_KEY(Scene31DivinationstallPaperGetRedPacketCondition);
SAVE_KEY(Scene31ReliefRightEyeCondition);
SAVE_KEY(Scene31ReliefLeftEyeFirstClickCondition);
SAVE_KEY(Scene31TelegraphpoleGetClueCondition);

SAVE_KEY(Scene32RedPacketCondition);
SAVE_KEY(Scene32KeyCondition);
SAVE_KEY(Scene32LandCondition);
SAVE_KEY(Scene32LandButtonCondition);
SAVE_KEY(Scene32BoxCondition);
SAVE_KEY(Scene32BoxRopeCondition);
SAVE_KEY(Scene32LadderCondition);
SAVE_KEY(Scene32KeyFirstClickCondition);
SAVE_KEY(Scene32DoorCondition);
SAVE_KEY(Scene32DoorFirstClickCondition);

// Written out because the stored name lacks "Door". The compiler rejects two constants with the
// same identifier but not two with the same stored text: a later SAVE_KEY(Scene33WoodCondition)
// would build and share this value. Check new names against the hand-written strings too.
inline constexpr SaveKey Scene33DoorWoodCondition{"Scene33WoodCondition"};
SAVE_KEY(Scene33WellCondition);
SAVE_KEY(Scene33WellFirstClickCondition);
SAVE_KEY(Scene33LadderBoardCondition);
SAVE_KEY(Scene33LadderRopeCondition);
SAVE_KEY(Scene33LadderCondition);
SAVE_KEY(Scene33WindowFirstClickCondition);
SAVE_KEY(Scene33PepperGroundShovelCondition);
SAVE_KEY(Scene33PepperGroundFirstClickCondition);
// Code says Table where the store says Desk, here and in the next entry. SavedKeys lists the Desk
// form, so a search of its result for the identifier finds nothing.
inline constexpr SaveKey Scene33TableBoxCondition{"Scene33DeskBoxCondition"};
inline constexpr SaveKey Scene33TableBoxCardCondition{"Scene33DeskBoxCardCondition"};

SAVE_KEY(Scene34IronWallCondition);
SAVE_KEY(Scene34IronGateCondition);
SAVE_KEY(Scene34ChessComCondition);
SAVE_KEY(Scene34ChessComBoxCondition);
SAVE_KEY(Scene34ChessComBoxKeyCondition);
SAVE_KEY(Scene34IronBoxCondition);
SAVE_KEY(Scene34IronBoxAxeCondition);
SAVE_KEY(Scene34TorchPaperCondition);

SAVE_KEY(Scene35FirstEnterTalkCondition);
SAVE_KEY(Scene35GirlSaveCondition);
SAVE_KEY(Scene35WallBoxCondition);
SAVE_KEY(Scene35WallBoxScissorsCondition);
SAVE_KEY(Scene35PillowCondition);
SAVE_KEY(Scene35PillowPaperCondition);
SAVE_KEY(Scene35DiaryCondition);
SAVE_KEY(Scene35BedBoxCondition);
SAVE_KEY(Scene35BedBoxKeyCondition);
SAVE_KEY(Scene35LastPlotTalkFinishCondition);

SAVE_KEY(Scene41CeilBoxCondition);
SAVE_KEY(Scene41CeilBoxHammerCondition);
SAVE_KEY(Scene41CeilBoxPotionCondition);
// This key and the next are stored with a small b in "Wallbox", while Scene41WallBoxCondition
// below is stored with a capital one. The strings must keep that difference.
inline constexpr SaveKey Scene41WallBoxLongPointerCondition{"Scene41WallboxLongPointerCondition"};
inline constexpr SaveKey Scene41WallBoxCoinCondition{"Scene41WallboxCoinCondition"};
SAVE_KEY(Scene41WallBoxCondition);
SAVE_KEY(Scene41WallBoxBtnFirstClickCondition);
SAVE_KEY(Scene41GrassFirstClickCondition);
SAVE_KEY(Scene41GrinderFlowerCondition);
SAVE_KEY(Scene41GrinderGrassCondition);
SAVE_KEY(Scene41GrinderFinishCondition);
SAVE_KEY(Scene41StoneDeskFirstClickCondition);
SAVE_KEY(Scene41DiaryFirstPageFinish);

SAVE_KEY(Scene42FirstEnterTalkCondition);
SAVE_KEY(Scene42EntertimesHostCloseCondition);
SAVE_KEY(Scene42HostFirstGoForwardCondition);
SAVE_KEY(Scene42DreamRealityCondition);
SAVE_KEY(Scene42ArmComDreamCondition);
SAVE_KEY(Scene42WallRealityCondition);
SAVE_KEY(Scene42WallRealityFirstClickCondition);
SAVE_KEY(Scene42ArmComRealityGetClueCondition);
SAVE_KEY(Scene42HoleGetClueCondition);

SAVE_KEY(Scene43FirstEnterTalkCondition);
SAVE_KEY(Scene43GoldmanRedgemstoneCondition);
SAVE_KEY(Scene43TreasureBoxCondition);
SAVE_KEY(Scene43ClockCondition);
// The stored names of both pointers leave out "Clock", though the other clock keys around them
// keep it.
inline constexpr SaveKey Scene43ClockLongPointerCondition{"Scene43LongPointerCondition"};
inline constexpr SaveKey Scene43ClockShortPointerCondition{"Scene43ShortPointerCondition"};
SAVE_KEY(Scene43ClockClueFirstClickCondition);
// The small p is stored as well, unlike the capital in Scene43PictureGetClueCondition.
SAVE_KEY(Scene43pictureCondition);
SAVE_KEY(Scene43PictureGetClueCondition);
SAVE_KEY(Scene43TreasureBoxRedBallCondition);
SAVE_KEY(Scene43TreasureBoxBlueBallCondition);
SAVE_KEY(Scene43KnifeCondition);
SAVE_KEY(Scene43GoldFlowerBlueBallCondition);
SAVE_KEY(Scene43GoldFlowerFirstClickCondition);

SAVE_KEY(Scene44FirstEnterTalkCondition);
SAVE_KEY(Scene44BoxCondition);
SAVE_KEY(Scene44PictureUnlockFirstClickCondition);
SAVE_KEY(Scene44FlowerFirstClickCondition);
SAVE_KEY(Scene44FlowerPartCondition);
SAVE_KEY(Scene44GrassFirstClickCondition);
SAVE_KEY(Scene44GrassPartCondition);
SAVE_KEY(Scene44SkeletonShortPointerCondition);
SAVE_KEY(Scene44SkeletonFirstClickCondition);
SAVE_KEY(Scene44BoxLittleBoardCondition);
SAVE_KEY(Scene44BoxGloveCondition);

SAVE_KEY(Scene45FirstEnterTalkCondition);
SAVE_KEY(Scene45CoffinCondition);
SAVE_KEY(Scene45ColumnxiCondition);
SAVE_KEY(Scene45ColumnnuCondition);
SAVE_KEY(Scene45ColumnnuFirstClickCondition);
SAVE_KEY(Scene45ColumnaiCondition);
SAVE_KEY(Scene45ColumnaiFirstClickCondition);
SAVE_KEY(Scene45ColumnleCondition);
SAVE_KEY(Scene45ColumnleFirstClickCondition);
SAVE_KEY(Scene45GhostCureCondition);
SAVE_KEY(Scene45CoffinFirstClickCondition);
SAVE_KEY(Scene45CardGameLostCondition);
SAVE_KEY(Scene45CoffinPowderCondition);
SAVE_KEY(Scene45CoffinWaterCondition);
SAVE_KEY(Scene45CoffinGetClueCondition);

#undef SAVE_KEY

}  // namespace LocalDataPathName

namespace Key = LocalDataPathName;
