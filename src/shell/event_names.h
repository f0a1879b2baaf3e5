/*
 * Senders and listeners meet through the text of these names, which EventUtil uses as map keys.
 * Using the constants lets the compiler catch a misspelt name, which as plain text would just find
 * no listener. A name does not say what its event carries or which bus it travels on; sender and
 * listener must agree on both.
 */
#pragma once

#include <string_view>

/// Every event of the bus.
namespace EventNamePath {

// The # operator turns the identifier into its own text, so EVENT_NAME(TestSetting) defines
// TestSetting as "TestSetting". Renaming an entry therefore changes the key too, and any place
// that spells the event out as text must follow. The macro is undefined after the list and does
// not leak into files that include this one.
#define EVENT_NAME(name) inline constexpr std::string_view name = #name

EVENT_NAME(TestSetting);
EVENT_NAME(TipsTimerControl);
EVENT_NAME(TipsTransShow);
EVENT_NAME(SetAllCanChangeScene);
EVENT_NAME(GameTalkTipsPlay);
EVENT_NAME(GameTalkDubbingName);
EVENT_NAME(SceneIncorrectClickTimesChange);
EVENT_NAME(MenuUITips);
EVENT_NAME(GuideTipsShowOrHide);
EVENT_NAME(SectionEndOpenWatchAdView);
EVENT_NAME(ClickHurtHpInvincibleTimer);
EVENT_NAME(MenuUIHPShow);
EVENT_NAME(ClickBackScenebtnGuideControl);
EVENT_NAME(ClickTipsBtnGuideControl);
EVENT_NAME(ClickTipsClosebtnGuideControl);
EVENT_NAME(ClickToolQianziGuideControl);
EVENT_NAME(PartWindowConditionMenuChange);
// storyTransition() sends this before it opens the next scene.
EVENT_NAME(ChangeSceneClearPartWindowList);
EVENT_NAME(PartWindowNoticeMenuCloseIt);
EVENT_NAME(RefreshToolList);
EVENT_NAME(PickUpItemListIndexChange);
EVENT_NAME(UpdateCheckToolWactchAdCondition);
EVENT_NAME(UIConfigNeedWaitForTime);
EVENT_NAME(TalkPlayingControlInit);
EVENT_NAME(Scene01OpenTalkFinish);
EVENT_NAME(Scene01CupboardTalkFinish);
EVENT_NAME(Scene01EnterNextSceneTalkFinish);
EVENT_NAME(Scene01BackBtnDreamPrefabOrderChange);
EVENT_NAME(Scene02CarTalkFinish);
EVENT_NAME(Scene02TownTalkFinish);
EVENT_NAME(Scene10TalkFinish);
// NoticeType repeats this name and three others through using-declarations. They are the same
// constants, so both spellings reach the same listeners, and a rename here must be made there too.
EVENT_NAME(Scene11GhostShowTalkFinish);
EVENT_NAME(Scene11GhostDisappearTalkFinish);
EVENT_NAME(Scene13PopcornSetTalkFinish);
EVENT_NAME(Scene14PlotTalkFinish);
EVENT_NAME(Scene12OpenSealToMainUI);
EVENT_NAME(Scene12SealClickAble);
EVENT_NAME(Scene12SealDestroyEnterSectionEndView);
EVENT_NAME(Scene15DeskTalismanEnterWood);
EVENT_NAME(Scene21StartTalkFinish);
EVENT_NAME(Scene21NormalmatrixStartTalkFinish);
EVENT_NAME(Scene21PlotFinishTalkFinish);
EVENT_NAME(Scene23CemeteryOldManGetToolTalkFinish);
EVENT_NAME(Scene23CemeteryOldManThanksTalkFinish);
EVENT_NAME(Scene31StartTalkFinish);
EVENT_NAME(Scene35SaveGirlTalkFinish);
EVENT_NAME(Scene41StartTalkFinish);
EVENT_NAME(Scene42FirstTalkFinish);
EVENT_NAME(Scene43GameBallAniFinish);
EVENT_NAME(Scene43GameCompeleTalkFinish);
EVENT_NAME(Scene45FourColumnUnlock);
EVENT_NAME(Scene45FirstColumnUnlock);
EVENT_NAME(Scene45GhostCureTalkFinish);
// Written out because its text differs from its name: the key is "Scene51FirstTalkFinish", without
// "Enter". The macro would produce another key.
inline constexpr std::string_view Scene51FirstEnterTalkFinish = "Scene51FirstTalkFinish";
EVENT_NAME(Scene51BeforeSelectionTalkFinish);
EVENT_NAME(Scene51GhostTalkScreenShock);
EVENT_NAME(Scene51Section1TalkFinish);
EVENT_NAME(Scene51Section1Scene1Finish);
EVENT_NAME(Scene51Section1Scene2Finish);
EVENT_NAME(Scene51Section1Scene3Finish);
EVENT_NAME(Scene52Section2TalkFinish);
EVENT_NAME(Scene52Section2Scene1Finish);
EVENT_NAME(Scene52Section2Scene2Finish);
EVENT_NAME(Scene52Section2BabyTalkFinish);
EVENT_NAME(Scene52Section2HomeTalk1Finish);
EVENT_NAME(Scene52Section2HomeTalk2Finish);
EVENT_NAME(Scene52Section2HomeTalk3Finish);

#undef EVENT_NAME

}  // namespace EventNamePath

namespace Event = EventNamePath;

namespace NoticeType {
using Event::Scene11GhostDisappearTalkFinish;
using Event::Scene11GhostShowTalkFinish;
using Event::Scene13PopcornSetTalkFinish;
using Event::Scene14PlotTalkFinish;
}  // namespace NoticeType
