/*
 * Keeps a pointer to the last constructed application object; destroying an earlier one leaves
 * that pointer alone.
 */
#include "CWinThread.h"

namespace {
CWinThread* g_thread = nullptr;
}

CWinThread::CWinThread() {
    g_thread = this;
}

CWinThread::~CWinThread() {
    if (g_thread == this) {
        g_thread = nullptr;
    }
}

CWinThread* AfxGetThread() {
    return g_thread;
}

CWnd* AfxGetMainWnd() {
    return g_thread ? g_thread->m_pMainWnd : nullptr;
}
