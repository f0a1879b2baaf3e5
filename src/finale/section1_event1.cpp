#include <set>

#include "shell/views.h"

namespace {

/// Part of every animation object of the endings: turns the end of its animation into an event, once.
class Section1Event1 final : public engine::Behaviour {
    void onCreate() override {
        relay("Ani1Finish", Event::Scene51Section1Scene1Finish);
        relay("Ani2Finish", Event::Scene51Section1Scene2Finish);
        relay("Ani3Finish", Event::Scene51Section1Scene3Finish);
        relay("Ani52part1Finish", Event::Scene52Section2Scene1Finish);
        relay("Ani52part2Finish", Event::Scene52Section2Scene2Finish);
    }

    void relay(const std::string& method, std::string_view event) {
        expose(method, [this, event](const std::string&) {
            if (sent_.insert(event).second) EventUtil::SendMessage(event);
        });
    }

    std::set<std::string_view> sent_;
};

}  // namespace

std::unique_ptr<engine::Behaviour> makeSection1Event1() {
    return std::make_unique<Section1Event1>();
}
