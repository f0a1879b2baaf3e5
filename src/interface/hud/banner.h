#pragma once

#include "shell/events.h"

/// The strip under the top menu: a passing caption, or the tutorial's guide text, which stays.
class Banner {
public:
    explicit Banner(ui::Object tipscom);

    void Controltipsshow(const std::string& text);

private:
    void guidetips(const Payload& text);
    void holdAt(float alpha) const;

    ui::Object tipsbg, tipstext;
    std::string nowtipstextstring;  ///< the caption while it fades in or stands
    Subscriptions subscriptions_;
};
