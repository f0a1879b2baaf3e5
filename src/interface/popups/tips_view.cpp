/*
 * Shows the current hint and pages back through the finished ones. The list of ids ends with the
 * current hint, so only its last page can still be covered. Whether it is uncovered is kept in the
 * saved progress. Opening the view sends false to the hint timer and the button's blink, and
 * closing it sends the timer true again.
 */
#include "interface/hints.h"
#include "interface/popups/popups.h"
#include "shell/audio_manager.h"
#include "shell/sdk_manager.h"
#include "shell/texts.h"

namespace {

/// The tutorial uncovers this one.
constexpr int kFreeHint = 1;

// Loads the whole progress and changes one field, so that saving it leaves the others as they
// were.
void setUncovered(bool uncovered) {
    TipsModel progress = hintProgress();
    progress.nowtipsalreadywatchad = uncovered;
    LocalSave::SaveData(Key::TipsProgress, progress);
}

}  // namespace

void TipsView::ConfigUI() {
    _view["n12"].setText("获取提示");
    InitTipsview();
    save(Key::GuideTipsClickCondition, 1);

    const auto turnPage = [this](int by) {
        buttonClick();
        // May ask for a position outside the list; TipsChangebtnshow clamps it.
        TipsChangebtnshow(alltipsnowindex + by);
    };
    _view["n9"].onTap([turnPage] { turnPage(-1); });
    _view["n10"].onTap([turnPage] { turnPage(1); });
    _view["n8"].onTap([this] { getHint(); });
    _view["n2"].onTap([this] {
        buttonClick();
        EventUtil::SendMessage(Event::ClickTipsClosebtnGuideControl);
        EventUtil::SendMessage(Event::TipsTimerControl, true);
        close();
    });
    EventUtil::SendMessage(Event::TipsTransShow, false);
    EventUtil::SendMessage(Event::TipsTimerControl, false);
}

void TipsView::InitTipsview() {
    const int current = hintProgress().alltipsnumberlist.front();
    // TipsNowId is the hint last shown as current. A new one is covered again, while opening the
    // same one twice keeps it uncovered. An id past the last hint is not recorded.
    if (current < kHintCount && current != LocalSave::LoadData<int>(Key::TipsNowId)) {
        setUncovered(false);
        save(Key::TipsNowId, current);
    }
    nowtipsarr = finishedHints();
    nowtipsarr.push_back(current);
    TipsChangebtnshow(static_cast<int>(nowtipsarr.size()) - 1);
}

void TipsView::TipsChangebtnshow(int position) {
    const int last = static_cast<int>(nowtipsarr.size()) - 1;
    // With two finished hints and the current one, positions run from 0 to 2, and 3 becomes 2.
    alltipsnowindex = std::clamp(position, 0, last);
    _view["n9"].setVisible(alltipsnowindex > 0);
    _view["n10"].setVisible(alltipsnowindex < last);

    const int id = nowtipsarr[alltipsnowindex];
    // The current id can lie past the last hint. The page then has no text or picture, the hint
    // button is hidden and a notice stands instead.
    const bool exists = id >= 0 && id < kHintCount;
    // Finished hints are open; the last page depends on the saved flag.
    _view.setPage(exists && (alltipsnowindex < last || hintProgress().nowtipsalreadywatchad));
    _view["n11"].setText(exists ? ReadTipstext::gettipstext(id) : "");
    // Pictures are numbered from 1, so id 0 shows tips1.
    _view["n6"].setUrl(exists ? "ui://Tips-Xiansuo/tips" + std::to_string(id + 1) : "");
    _view["n8"].setVisible(exists);
    if (!exists) _view["n14"].setText("当前已无更多提示");
}

void TipsView::getHint() {
    const auto uncover = [this] {
        _view.setPage(1);
        // Saved as well as shown, so the hint is still open when the view is next built.
        setUncovered(true);
    };
    if (nowtipsarr.back() == kFreeHint) {
        uncover();
        EventUtil::SendMessage(Event::ClickTipsBtnGuideControl);
    } else {
        buttonClick();
        watchAd(*this, uncover);
    }
}
