#pragma once

#include "interface/inventory.h"
#include "shell/views.h"

/// One tool: its picture, what it is, and its clue for an ad.
class CheckToolView final : public BaseUI {
public:
    CheckToolView() : BaseUI(Package::ToolCheckPkgname, "TipsDJ_Component_window", kTop) {}

private:
    void ConfigUI() override;
    void getclue();
    void dismiss();

    Inspection shown_;
};

/// The current hint, covered until an ad is watched, and the pages of those already done.
class TipsView final : public BaseUI {
public:
    TipsView() : BaseUI(Package::TipsPkgname, "TipsXS_component_window", kTop) {}

private:
    void ConfigUI() override;
    void InitTipsview();
    void TipsChangebtnshow(int position);
    void getHint();

    std::vector<int> nowtipsarr;  ///< the done hints, then the current one
    int alltipsnowindex = 0;
};

/// No hit point is left: one comes back for an ad.
class HpEmptyWatchAd final : public BaseUI {
public:
    HpEmptyWatchAd() : BaseUI(Package::ShareResourcePkgname, "Component_HFSMZ", kTop) {}

private:
    void ConfigUI() override;
};

/// The card at the end of a chapter, opened with its number.
class SectionEnd final : public BaseUI {
public:
    SectionEnd() : BaseUI(Package::SectionEndname, "ZJ_Component_End", kTop) {}

private:
    void ConfigUI() override;
    void moveOn(int nowendvalue);
};

class SettingView final : public BaseUI {
public:
    SettingView() : BaseUI(Package::SettingPkgname, "Site_Component_window", kTop) {}

private:
    void ConfigUI() override;
};

/// Asks before erasing everything but the volumes.
class ClearSave final : public BaseUI {
public:
    ClearSave() : BaseUI(Package::ClearSavePkgname, "Delete_Component_window", kTop) {}

private:
    void ConfigUI() override;
};
