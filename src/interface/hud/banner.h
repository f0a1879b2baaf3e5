#pragma once

#include "shell/events.h"

/// The strip under the top menu: a passing caption, or the tutorial's guide text, which stays.
class Banner {
public:
    explicit Banner(ui::Object tipscom);

    void Controltipsshow(const std::string& text);
    /// A caption that waits while the tutorial's guide text stands or the strip is covered, and comes back
    /// if the guide text cuts it short.
    void notice(const std::string& text);
    /// Shows the notice that waits, if it need wait no longer.
    void showWaiting();

    /// Whether something stands in front of the strip.
    std::function<bool()> covered;

private:
    void guidetips(const Payload& text);
    void holdAt(float alpha) const;

    ui::Object tipsbg, tipstext;
    std::string nowtipstextstring;  ///< the caption while it fades in or stands
    std::string notice_;            ///< the last notice
    std::string waiting_;           ///< a notice for when the guide text has gone
    bool guiding_ = false;          ///< the guide text stands
    Subscriptions subscriptions_;
};
