/*
 * Supplies the steps that the endings share, as routines that a subclass awaits in turn. The
 * backdrop's own fade hides the removal of one animation before the next one starts.
 */
#include "finale/ending_view.h"

#include "platform/ui/animation_object.h"

void playAnimation(const std::string& name, int sortingOrder) {
    ui::AnimationObject::place("Prefabs/" + name).picture().setSortingOrder(sortingOrder);
}

// The handler removes itself on the first tap, so one tap ends one wait and taps between waits do
// nothing.
Done EndingView::nextTap() {
    const Done tapped;
    _view.onTap([view = _view, tapped] {
        view.clearTapHandlers();
        tapped.fire();
    });
    return tapped;
}

Routine EndingView::coverAnimation(std::string name) {
    constexpr int kBeneathTheView = 1;
    const std::string path = "Canvas/" + name + "(Clone)";
    // Lowered first: at its playing order the animation would stay in front of the backdrop that
    // fades in to cover it.
    ui::AnimationObject::find(path).setSortingOrder(kBeneathTheView);
    co_await _view.fade(0, 1, kFadeSeconds);
    engine::destroy(path);
}

Routine EndingView::handOver(std::string name) {
    co_await nextTap();
    co_await coverAnimation(name);
}

Routine EndingView::typeOut(std::string text) {
    typewriter_.type(scenetext(), std::move(text));
    co_await nextTap();
    // When the typing has ended by itself, the tap just taken was already the one on the whole
    // text.
    if (!typewriter_.typing()) co_return;
    typewriter_.finish();
    co_await nextTap();
}
