#pragma once

#include "CGraphState.h"

#include "CNumEdit.h"
#include "CToolDialog.h"
#include "GraphSetupIds.h"

// Graph Setup: zoom in or out by a factor, grid on or off
// with its step. The one object of the program holds the plot settings and the drawing
// state every plot window uses; they last for the run and start from the defaults.
//
// The radio buttons act at once, and so does the grid check, which looks at the settings in
// force (not the values being typed): zoomed out with grid lines closer than 2 pixels the
// grid is switched off. OK stores the check box and both fields; Cancel keeps what has
// already changed.
class CGraphSetupDlg : public CToolDialog {
public:
    CGraphSetupDlg();

    CGraphState& State() { return m_state; }

    bool OnInitDialog() override;
    void OnOK() override;

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

private:
    void OnZoomIn();
    void OnZoomOut();
    void GridCheck();

    CGraphState m_state;
    CNumEdit m_zoomField;
    CNumEdit m_gridField;
};

// The one Graph Setup dialog of the program, and the graph state it holds.
CGraphSetupDlg& GraphSetupDlg();
CGraphState& GraphState();

// Misc > Graph Setup: the dialog, whatever it answers.
void OpenGraphSetup();
