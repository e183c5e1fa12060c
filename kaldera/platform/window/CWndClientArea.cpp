// The client area of a window as a control of its own: its keys, wheel, focus and what a
// screen reader reads of it.
#include "CWnd.h"

#include "CDialogWidget.h"
#include "ClientObjectAccessible.h"
#include "QtString.h"

#include <QWidget>

bool CWnd::OnMouseWheel(unsigned, int, CPoint) {
    return false;
}

bool CWnd::OnKeyDown(unsigned, unsigned) {
    return false;
}

void CWnd::OnSetFocus() {}

void CWnd::OnKillFocus() {}

void CWnd::SetClientAccessibility(int role, std::string_view name, std::string_view description) {
    QWidget* client = m_hWnd ? ClientArea(m_hWnd) : nullptr;
    if (!client || client == m_hWnd) {
        return;
    }
    MarkAsClientObject(client, role);
    client->setFocusPolicy(Qt::StrongFocus);
    // The window's focus is the client area's.
    m_hWnd->setFocusProxy(client);
    SetClientObjectTexts(client, ToQt(name), ToQt(description));
}

void CWnd::FocusClientElement(std::string_view name) {
    if (m_hWnd) {
        ::FocusClientElement(ClientArea(m_hWnd), ToQt(name));
    }
}
