#pragma once

#include "shell/events.h"

/// The finger that walks the player through the dream room. It follows what the HUD and the pop-ups announce,
/// and what the scene tells it.
class Tutorial {
public:
    /// Resumes at the stage that the saved keys have reached.
    explicit Tutorial(ui::Object scene);
    ~Tutorial() { GuideFinger.dispose(); }

    void talk01openfinish();
    void cupboardOpened(ui::Object closeUp);
    void cupboardtalkfinish();
    void boxOpened(ui::Object closeUp);
    void lidLifted();
    void pliersTaken();
    void wireCut();
    void parcelTapped() { GuideFinger.dispose(); }
    void hideGuideText() const;

private:
    enum Step {
        Cupboard,
        HintButton,
        UnlockHint,
        CloseHint,
        BackFromHint,
        Box,
        Lid,
        Pliers,
        UnlockClue,
        CloseInspection,
        BackFromBox,
        CupboardAgain,
        ToolSlot,
        Wire,
        Parcel,
    };

    void pointAt(Step step);
    bool at(std::initializer_list<Step> steps) const;
    void clicktipsbtnguide();
    void clicktipsbtncloseguide();
    void clickbackbtnguide();
    void clickToolqianziguide();

    ui::Object scene_, closeUp_, GuideFinger;
    Subscriptions subscriptions_;
};
