/*
 * Opens, tracks and closes views by class name. openUI builds the component and attaches it to a
 * node of that name; LoadPkg, started from onCreate, creates the window, records the view in
 * uiList and runs the setup hooks. Closing goes through closeUI, which destroys the view but keeps
 * its key, so a closed name yields null while an unknown one throws.
 */
#include "shell/views.h"

void BaseUI::onCreate() {
    start(LoadPkg());
}

Routine BaseUI::LoadPkg() {
    ClassAwake();
    ui::loadPackage("lumo/" + pkgName());
    _view = ui::root().addChild(ui::create(pkgName(), winName()));
    _view.setPivot({0.5f, 0.5f}, true);
    _view.setPosition(ui::root().size() * 0.5f);
    ui::root().setChildIndex(_view, zIndex());
    if (zIndex() == kBottom) _view.setSortingOrder(ui::order::kScene);

    auto& entry = views().uiList[className()];
    entry.view = this;
    data = entry.data;

    if (configuineedwait) co_await Delay();
    // The view may be closed during the wait; the check then skips the hook.
    if (_view) ConfigUI();
    if (talkneedwait) co_await Delay();
    if (_view) SceneTalkPlay();
}

// Clears both flags at once, so the two waits never add up: with both set, ConfigUI comes after
// 0.8 s and SceneTalkPlay right behind it, unless ConfigUI sets talkneedwait again.
engine::Wait BaseUI::Delay() {
    talkneedwait = configuineedwait = false;
    return seconds(0.8);
}

void BaseUI::onDestroy() {
    _view.dispose();
    gameObject().destroy();
}

void BaseUI::close() {
    views().closeUI(className());
}

UIManager& UIManager::getInstance() {
    static UIManager instance;
    return instance;
}

BaseUI& UIManager::openUI(const std::string& UIClass, std::any data) {
    engine::World& world = engine::World::current();
    auto view = world.create(UIClass);
    BaseUI& opened = dynamic_cast<BaseUI&>(*view);
    // Has to precede attach, as LoadPkg takes its data from this entry.
    if (data.has_value()) uiList[UIClass].data = std::move(data);
    world.root().addChild(UIClass).attach(std::move(view));
    return opened;
}

BaseUI* UIManager::getUI(const std::string& UIClass) const {
    if (!uiList.contains(UIClass)) throw std::logic_error(UIClass + " was never opened");
    return uiList.at(UIClass).view;
}

void UIManager::closeUI(const std::string& UIClass) {
    if (BaseUI* view = getUI(UIClass)) view->onDestroy();
    // Resetting instead of erasing keeps the name known, so closing it again finds null and does
    // not throw.
    uiList[UIClass] = {};
}

bool UIManager::isOpen(const std::string& UIClass) const {
    return uiList.contains(UIClass) && getUI(UIClass);
}

std::vector<std::string> UIManager::openViews() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : uiList)
        if (entry.view) names.push_back(name);
    return names;
}

ui::Object viewOf(const std::string& UIClass) {
    const BaseUI* view = views().getUI(UIClass);
    return view ? view->_view : ui::Object();
}
