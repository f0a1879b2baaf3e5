#pragma once

#include "shell/saves.h"
#include "story/tool.h"

/// The saved tools, in the order they were picked up.
std::vector<Tooldata> inventory();
bool inInventory(int toolid);
std::string iconOf(int toolid);

/// What "CheckToolView" is opened with.
struct Inspection {
    Tooldata tool;
    bool playtalkcloseview = false;  ///< Lin says his lines about it afterwards
    int gettoolagainid = 0;          ///< a second tool that comes with it
};

struct ToolPickUp {
    /// Adds the tool and shows it.
    static void PickPpToolControl(const Tool& tool, bool talkplay = false, int openagaintoolid = 0);
    /// Only shows it.
    static void Opentoolviewagain(const Tool& tool, bool talkplay = false, int openagaintoolid = 0);
    /// Only adds it.
    static void TestUsePickTool(const Tool& tool);
};

struct ToolUse {
    /// One use less; with its last the tool is gone.
    static void UseToolTimes(int toolid);
};
