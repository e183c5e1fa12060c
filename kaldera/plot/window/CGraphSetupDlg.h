#pragma once

#include "RunSettings.h"

#include "CNumEdit.h"
#include "CToolDialog.h"
#include "GraphSetupIds.h"

// Graph Setup: zoom in or out by a factor, grid on or off with its step, in the run's plot
// settings (GraphState() of RunSettings.h), which every plot window uses; they last for the
// run and start from the defaults.
//
// The radio buttons act at once, and so does the grid check, which looks at the settings in
// force (not the values being typed): zoomed out with grid lines closer than 2 pixels the
// grid is switched off. OK stores the check box and both fields; Cancel keeps what has
// already changed.
class CGraphSetupDlg : public CToolDialog {
public:
    CGraphSetupDlg();

    CGraphState& State() { return GraphState(); }

    bool OnInitDialog() override;
    void OnOK() override;

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

private:
    void OnZoomIn();
    void OnZoomOut();
    void GridCheck();

    CNumEdit m_zoomField;
    CNumEdit m_gridField;
};

// The one Graph Setup dialog of the program.
CGraphSetupDlg& GraphSetupDlg();

// Misc > Graph Setup: the dialog, whatever it answers.
void OpenGraphSetup();
