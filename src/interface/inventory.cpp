/*
 * Keeps the list of tools in the save, reading and rewriting it whole for each change.
 * RefreshToolList is sent after the save, because the tool bar reloads from there. Picking up or
 * using a tool also clears the selected one.
 */
#include "interface/inventory.h"

#include "interface/hud/main_ui.h"
#include "platform/engine/log.h"
#include "shell/audio_manager.h"

namespace {

Tooldata recordOf(const Tool& tool) {
    return {tool.id, tool.name, tool.clue, tool.introduce, tool.uses, false};
}

}  // namespace

std::vector<Tooldata> inventory() {
    if (!LocalSave::HasKey(Key::ToolDataList)) return {};
    return LocalSave::LoadData<std::vector<Tooldata>>(Key::ToolDataList);
}

bool inInventory(int toolid) {
    return std::ranges::count(inventory(), toolid, &Tooldata::id) > 0;
}

std::string iconOf(int toolid) {
    return "ui://Assembly/" + std::to_string(toolid);
}

void ToolPickUp::PickPpToolControl(const Tool& tool, bool talkplay, int openagaintoolid) {
    // The view gets a record built from the tool, not one read from the save, so it can open
    // before the tool is added.
    Opentoolviewagain(tool, talkplay, openagaintoolid);
    sound().playeffect(Clip::gettooleffect);
    TestUsePickTool(tool);
    hud::forgiveWrongTaps();
}

void ToolPickUp::Opentoolviewagain(const Tool& tool, bool talkplay, int openagaintoolid) {
    views().openUI("CheckToolView", Inspection{recordOf(tool), talkplay, openagaintoolid});
}

void ToolPickUp::TestUsePickTool(const Tool& tool) {
    // Asked before SaveData writes the key, to tell the first tool from later ones in the log.
    const bool wasSaved = LocalSave::HasKey(Key::ToolDataList);
    auto tools = inventory();
    // Duplicates are not merged: the same tool picked up twice takes two entries, and UseToolTimes
    // spends the first one found.
    tools.push_back(recordOf(tool));
    LocalSave::SaveData(Key::ToolDataList, tools);
    engine::log(engine::Level::Console,
                wasSaved ? "已有道具列表 加入道具至道具list" : "没有道具列表缓存 初始化");
    MainUI::nowclicktoolid = tool::None;
    EventUtil::SendMessage(Event::RefreshToolList);
    EventUtil::SendMessage(Event::PickUpItemListIndexChange);
}

void ToolUse::UseToolTimes(int toolid) {
    auto tools = inventory();
    const auto used = std::ranges::find(tools, toolid, &Tooldata::id);
    // Without the tool nothing happens: wrong taps are not forgiven and the selection stays.
    if (used == tools.end()) return;
    hud::forgiveWrongTaps();
    // A tool with 3 uses goes to 2, then 1, and the third use removes it.
    if (used->times <= 1)
        tools.erase(used);
    else
        --used->times;
    LocalSave::SaveData(Key::ToolDataList, tools);
    EventUtil::SendMessage(Event::RefreshToolList);
    MainUI::nowclicktoolid = tool::None;
}
