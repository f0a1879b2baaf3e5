/*
 * Fades captions over a background and a text that move together. A notice waits in waiting_ until
 * neither guide text nor cover stands in its way, then runs as an ordinary caption; a guide text
 * stops the fades and puts an interrupted notice back to wait.
 */
#include "interface/hud/banner.h"

Banner::Banner(ui::Object tipscom) : tipsbg(tipscom["n0"]), tipstext(tipscom["n1"]) {
    holdAt(0);
    subscriptions_.add(Event::GuideTipsShowOrHide, this, &Banner::guidetips);
}

void Banner::Controltipsshow(const std::string& text) {
    guiding_ = false;
    tipstext.setText(text);
    // The same caption asked for again while it fades in or stands keeps its running fade.
    if (std::exchange(nowtipstextstring, text) == text) return;
    if (tipstext.tweening()) holdAt(0.5f);
    // One second in, two standing (a fade from 1 to 1) and 1.5 out. The stored caption is cleared
    // as the fade-out begins, so from then on the same text can start afresh.
    for (const ui::Object& part : {tipsbg, tipstext})
        part.fade(part.alpha(), 1, 1).then([this, part] {
            part.fade(1, 1, 2).then([this, part] {
                nowtipstextstring.clear();
                part.fade(1, 0, 1.5f);
            });
        });
}

void Banner::guidetips(const Payload& text) {
    const auto& guide = std::get<std::string>(text);
    // A notice cut short comes back when the guide text goes.
    if (!guide.empty() && !notice_.empty() && nowtipstextstring == notice_) waiting_ = notice_;
    // Without this, a notice that comes back with the same text would be taken for one still
    // showing.
    nowtipstextstring.clear();
    tipstext.setText(guide);
    holdAt(guide.empty() ? 0 : 1);
    guiding_ = !guide.empty();
    showWaiting();
}

void Banner::notice(const std::string& text) {
    waiting_ = text;
    showWaiting();
}

void Banner::showWaiting() {
    // covered may be unset, so it is tested before it is called.
    if (waiting_.empty() || guiding_ || (covered && covered())) return;
    notice_ = waiting_;
    Controltipsshow(std::exchange(waiting_, {}));
}

void Banner::holdAt(float alpha) const {
    for (const ui::Object& part : {tipsbg, tipstext}) {
        part.killTweens();
        part.setAlpha(alpha);
    }
}
