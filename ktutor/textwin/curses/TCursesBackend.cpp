#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include "textwin/curses/TCursesBackend.h"

#include "textwin/curses/CursesGlyphs.h"

#include <curses.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <unistd.h>
#include <vector>

namespace textwin {

namespace {

volatile std::sig_atomic_t g_pendingSignal = 0;
volatile std::sig_atomic_t g_resumed = 0;

extern "C" void NoteSignal(int signal) {
    g_pendingSignal = signal;
}

extern "C" void NoteResume(int) {
    g_resumed = 1;
}

// Key codes of our own for the sequences terminfo often does not name.
constexpr int kCtrlPageUp = KEY_MAX + 1;
constexpr int kCtrlPageDown = KEY_MAX + 2;
constexpr int kCtrlLeft = KEY_MAX + 3;
constexpr int kCtrlRight = KEY_MAX + 4;

// How long a lone Escape waits for a letter to make Alt+letter, as typed by hand.
constexpr auto kEscapeWait = std::chrono::milliseconds(750);

// Button-event mouse tracking: presses, releases and moves while a button is held.
constexpr const char* kDragTrackingOn = "\033[?1002h";
constexpr const char* kDragTrackingOff = "\033[?1002l";

struct TColorPair {
    short fg;
    short bg;
    attr_t extra;
};

// The classic scheme: grey bars, blue windows with yellow text, cyan scroll bars, grey boxes.
TColorPair ColorFor(TColorRole role) {
    switch (role) {
    case TColorRole::Desktop:
        return {COLOR_BLUE, COLOR_WHITE, A_NORMAL};
    case TColorRole::MenuBar:
        return {COLOR_BLACK, COLOR_WHITE, A_NORMAL};
    case TColorRole::StatusText:
        return {COLOR_BLACK, COLOR_WHITE, A_NORMAL};
    case TColorRole::StatusHighlight:
        return {COLOR_RED, COLOR_WHITE, A_NORMAL};
    case TColorRole::WindowFrame:
        return {COLOR_WHITE, COLOR_BLUE, A_BOLD};
    case TColorRole::WindowFrameIcon:
        return {COLOR_GREEN, COLOR_BLUE, A_BOLD};
    case TColorRole::WindowFrameDrag:
        return {COLOR_GREEN, COLOR_BLUE, A_BOLD};
    case TColorRole::ScrollBarTrack:
        return {COLOR_BLUE, COLOR_CYAN, A_NORMAL};
    case TColorRole::ScrollBarControl:
        return {COLOR_BLUE, COLOR_CYAN, A_NORMAL};
    case TColorRole::TerminalText:
        return {COLOR_YELLOW, COLOR_BLUE, A_BOLD};
    case TColorRole::DialogFrame:
        return {COLOR_WHITE, COLOR_WHITE, A_BOLD};
    case TColorRole::DialogText:
        return {COLOR_BLACK, COLOR_WHITE, A_NORMAL};
    case TColorRole::ButtonDefault:
        return {COLOR_BLACK, COLOR_GREEN, A_NORMAL};
    case TColorRole::ButtonShortcut:
        return {COLOR_YELLOW, COLOR_GREEN, A_BOLD};
    case TColorRole::ButtonShadow:
        return {COLOR_BLACK, COLOR_WHITE, A_NORMAL};
    case TColorRole::Shadow:
        return {COLOR_BLACK, COLOR_BLACK, A_BOLD};
    case TColorRole::Count:
        break;
    }
    return {COLOR_WHITE, COLOR_BLACK, A_NORMAL};
}

// Without colours: bars and boxes in reverse video, frames and highlights in bold.
attr_t MonochromeFor(TColorRole role) {
    switch (role) {
    case TColorRole::MenuBar:
    case TColorRole::StatusText:
    case TColorRole::DialogText:
    case TColorRole::DialogFrame:
    case TColorRole::ButtonShadow:
        return A_REVERSE;
    case TColorRole::StatusHighlight:
    case TColorRole::ButtonShortcut:
        return A_REVERSE | A_BOLD;
    case TColorRole::WindowFrame:
    case TColorRole::WindowFrameIcon:
    case TColorRole::WindowFrameDrag:
    case TColorRole::ButtonDefault:
        return A_BOLD;
    case TColorRole::Shadow:
        return A_DIM;
    default:
        return A_NORMAL;
    }
}

// The cell setcchar makes of one character and a colour pair below 256, without its checks of
// the text: a screen is two thousand cells.
void SetCell(cchar_t& cell, wchar_t ch, attr_t attr, short pair) {
    cell = cchar_t{};
    cell.attr = (attr & ~A_COLOR) | COLOR_PAIR(pair);
    cell.chars[0] = ch;
    cell.ext_color = pair;
}

} // namespace

void TCursesBackend::CatchTerminatingSignals() {
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no restart: a waiting read returns and the loop sees the signal
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal the caller ignores (a background job, nohup) stays ignored.
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
    // After a stop (Ctrl-Z) ncurses restores the screen and its own mouse mode, but not the
    // drag reports; Show() asks for them again.
    struct sigaction resume {};
    resume.sa_handler = NoteResume;
    sigemptyset(&resume.sa_mask);
    resume.sa_flags = SA_RESTART;
    sigaction(SIGCONT, &resume, nullptr);
}

void TCursesBackend::ReraiseSignal(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

TCursesBackend::TCursesBackend() {
    const char* codeset = nl_langinfo(CODESET);
    m_utf8 = codeset && std::strcmp(codeset, "UTF-8") == 0;
    if (!newterm(nullptr, stdout, stdin)) {
        const char* term = std::getenv("TERM");
        m_error = std::string("cannot use the terminal type \"") + (term ? term : "") + "\"";
        return;
    }
    m_active = true;
    // A fresh ncurses screen writes out every cursor move on its own until it has been
    // suspended and resumed once; doing that first lets each screen go out in one piece.
    endwin();
    refresh();
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    // Draw each screen in one go: without this ncurses looks for typed keys between rows and
    // writes every row on its own.
    typeahead(-1);
    // An Escape key alone is told from the start of a key's sequence after 100 ms, unless the
    // user chose a delay of their own (ncurses has read it from ESCDELAY then).
    if (!std::getenv("ESCDELAY"))
        set_escdelay(100);
    curs_set(0);
    DefineKeys();
    SetUpColors();
    mouseinterval(0);
    constexpr mmask_t kMouseEvents = BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON1_CLICKED |
                                     BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED |
                                     BUTTON4_PRESSED | BUTTON5_PRESSED | REPORT_MOUSE_POSITION;
    if (mousemask(kMouseEvents, nullptr) != 0) {
        const char* kmous = tigetstr("kmous");
        m_dragTracking =
            kmous && kmous != reinterpret_cast<char*>(-1) && std::strncmp(kmous, "\033[", 2) == 0;
        RequestDragReports();
    }
}

TCursesBackend::~TCursesBackend() {
    Restore();
}

void TCursesBackend::Restore() {
    if (!m_active)
        return;
    m_active = false;
    mousemask(0, nullptr);
    std::fputs(kDragTrackingOff, stdout);
    std::fflush(stdout);
    curs_set(1);
    endwin();
    delscreen(set_term(nullptr));
}

void TCursesBackend::RequestDragReports() {
    if (!m_dragTracking)
        return;
    std::fputs(kDragTrackingOn, stdout);
    std::fflush(stdout);
}

void TCursesBackend::DefineKeys() {
    // xterm's modified keys, and the ones of rxvt, for the keys terminfo rarely describes.
    define_key("\033[5;5~", kCtrlPageUp);
    define_key("\033[6;5~", kCtrlPageDown);
    define_key("\033[5^", kCtrlPageUp);
    define_key("\033[6^", kCtrlPageDown);
    define_key("\033[1;5D", kCtrlLeft);
    define_key("\033[1;5C", kCtrlRight);
    define_key("\033Od", kCtrlLeft);
    define_key("\033Oc", kCtrlRight);
    define_key("\033[1~", KEY_HOME);
    define_key("\033[7~", KEY_HOME);
    define_key("\033[H", KEY_HOME);
    define_key("\033OH", KEY_HOME);
    define_key("\033[4~", KEY_END);
    define_key("\033[8~", KEY_END);
    define_key("\033[F", KEY_END);
    define_key("\033OF", KEY_END);
    define_key("\033[15~", KEY_F(5));
    define_key("\033[[E", KEY_F(5));
}

void TCursesBackend::SetUpColors() {
    m_colors = has_colors() && start_color() == OK && COLORS >= 8 &&
               COLOR_PAIRS > static_cast<int>(TColorRole::Count);
    if (!m_colors)
        return;
    // Roles of the same colours share a pair: between cells of one pair ncurses sends no
    // colour change at all.
    short defined = 0;
    for (int i = 0; i < static_cast<int>(TColorRole::Count); ++i) {
        const TColorPair colors = ColorFor(static_cast<TColorRole>(i));
        short pair = 0;
        for (int j = 0; j < i && pair == 0; ++j) {
            const TColorPair earlier = ColorFor(static_cast<TColorRole>(j));
            if (earlier.fg == colors.fg && earlier.bg == colors.bg)
                pair = m_pairs[static_cast<std::size_t>(j)];
        }
        if (pair == 0) {
            pair = ++defined;
            init_pair(pair, colors.fg, colors.bg);
        }
        m_pairs[static_cast<std::size_t>(i)] = pair;
    }
}

TPoint TCursesBackend::ScreenSize() const {
    int rows = 0;
    int cols = 0;
    getmaxyx(stdscr, rows, cols);
    return {cols, rows};
}

void TCursesBackend::Show(const TCellGrid& grid) {
    if (g_resumed != 0) {
        g_resumed = 0;
        RequestDragReports();
    }
    const TPoint size = grid.Size();
    const TPoint screen = ScreenSize();
    const int width = std::min(size.x, screen.x);
    std::vector<cchar_t> row(static_cast<std::size_t>(std::max(width, 0)) + 1);
    for (int y = 0; y < size.y && y < screen.y; ++y) {
        // One row at a time; the tail of a wide character is not a cell of its own.
        std::size_t count = 0;
        for (int x = 0; x < width; ++x) {
            const TCell& cell = grid.At({x, y});
            if (cell.wideTail)
                continue;
            attr_t attr = A_NORMAL;
            short pair = 0;
            if (m_colors) {
                attr = ColorFor(cell.role).extra;
                pair = m_pairs[static_cast<std::size_t>(cell.role)];
            } else {
                attr = MonochromeFor(cell.role);
            }
            cchar_t& cc = row[count++];
            if (m_utf8 || cell.ch < 0x80) {
                SetCell(cc, static_cast<wchar_t>(cell.ch), attr, pair);
            } else {
                // Not a UTF-8 terminal: line drawing through the terminal's own set, the rest
                // as close as ASCII gets.
                const TFallbackGlyph glyph = FallbackGlyph(cell.ch);
                if (glyph.acs) {
                    // Its character, and the attribute that selects the terminal's set.
                    wchar_t text[CCHARW_MAX + 1] = {};
                    attr_t acsAttr = A_NORMAL;
                    short acsPair = 0;
                    getcchar(glyph.acs, text, &acsAttr, &acsPair, nullptr);
                    setcchar(&cc, text, attr | (acsAttr & A_ALTCHARSET), pair, nullptr);
                } else {
                    SetCell(cc, static_cast<wchar_t>(glyph.ascii), attr, pair);
                }
            }
        }
        row[count] = cchar_t{};
        mvadd_wchnstr(y, 0, row.data(), static_cast<int>(count));
    }
    wnoutrefresh(stdscr);
    doupdate();
}

std::optional<TEvent> TCursesBackend::MouseEvent() {
    MEVENT event{};
    if (getmouse(&event) != OK)
        return std::nullopt;
    const TPoint where{event.x, event.y};
    if (event.bstate & BUTTON4_PRESSED)
        return TEvent::Mouse(TMouseAction::WheelUp, where);
    if (event.bstate & BUTTON5_PRESSED)
        return TEvent::Mouse(TMouseAction::WheelDown, where);
    if (event.bstate & (BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED)) {
        // A press and a release that came in one read: ncurses makes a click of them.
        m_buttonDown = false;
        m_pending = TEvent::Mouse(TMouseAction::Release, where);
        return TEvent::Mouse(TMouseAction::Press, where);
    }
    if (event.bstate & BUTTON1_PRESSED) {
        m_buttonDown = true;
        return TEvent::Mouse(TMouseAction::Press, where);
    }
    if (event.bstate & BUTTON1_RELEASED) {
        m_buttonDown = false;
        return TEvent::Mouse(TMouseAction::Release, where);
    }
    if ((event.bstate & REPORT_MOUSE_POSITION) && m_buttonDown)
        return TEvent::Mouse(TMouseAction::Drag, where);
    return std::nullopt;
}

namespace {

std::optional<TKeyEvent> KeyFromCode(int code) {
    switch (code) {
    case KEY_UP:
        return TKeyEvent{TKey::Up, 0};
    case KEY_DOWN:
        return TKeyEvent{TKey::Down, 0};
    case KEY_LEFT:
        return TKeyEvent{TKey::Left, 0};
    case KEY_RIGHT:
        return TKeyEvent{TKey::Right, 0};
    case KEY_PPAGE:
        return TKeyEvent{TKey::PageUp, 0};
    case KEY_NPAGE:
        return TKeyEvent{TKey::PageDown, 0};
    case KEY_HOME:
        return TKeyEvent{TKey::Home, 0};
    case KEY_END:
        return TKeyEvent{TKey::End, 0};
    case KEY_ENTER:
        return TKeyEvent{TKey::Enter, 0};
    case KEY_F(5):
        return TKeyEvent{TKey::F5, 0};
    case kCtrlPageUp:
        return TKeyEvent{TKey::CtrlPageUp, 0};
    case kCtrlPageDown:
        return TKeyEvent{TKey::CtrlPageDown, 0};
    case kCtrlLeft:
        return TKeyEvent{TKey::CtrlLeft, 0};
    case kCtrlRight:
        return TKeyEvent{TKey::CtrlRight, 0};
    default:
        return std::nullopt;
    }
}

TKeyEvent KeyFromChar(wint_t ch) {
    switch (ch) {
    case 27:
        return {TKey::Escape, 0};
    case '\r':
    case '\n':
        return {TKey::Enter, 0};
    case '\t':
        return {TKey::Tab, 0};
    default:
        return {TKey::Char, static_cast<char32_t>(ch)};
    }
}

} // namespace

std::optional<TEvent> TCursesBackend::ReadEvent(int timeoutMs, bool& gotInput) {
    timeout(timeoutMs);
    wint_t ch = 0;
    const int rc = get_wch(&ch);
    gotInput = rc != ERR;
    if (rc == ERR)
        return std::nullopt;
    if (rc == KEY_CODE_YES) {
        if (ch == KEY_RESIZE)
            return TEvent::Resize(ScreenSize());
        if (ch == KEY_MOUSE)
            return MouseEvent();
        if (const auto key = KeyFromCode(static_cast<int>(ch))) {
            if (const auto filtered = m_altFilter.Filter(*key))
                return TEvent::Key(filtered->key, filtered->ch);
        }
        return std::nullopt;
    }
    if (const auto filtered = m_altFilter.Filter(KeyFromChar(ch)))
        return TEvent::Key(filtered->key, filtered->ch);
    return std::nullopt;
}

std::optional<TEvent> TCursesBackend::WaitEvent() {
    using Clock = std::chrono::steady_clock;
    auto escapeSince = Clock::now();
    int quickFailures = 0;
    if (m_pending) {
        const TEvent event = *m_pending;
        m_pending.reset();
        return event;
    }
    for (;;) {
        if (g_pendingSignal != 0)
            return TEvent::Terminate(g_pendingSignal);
        const bool holding = m_altFilter.Holding();
        const auto started = Clock::now();
        bool gotInput = false;
        if (auto event = ReadEvent(holding ? 50 : 200, gotInput))
            return event;
        const auto now = Clock::now();
        if (m_altFilter.Holding() && !holding)
            escapeSince = now;
        if (m_altFilter.Holding() && now - escapeSince >= kEscapeWait) {
            const auto key = m_altFilter.Timeout();
            return TEvent::Key(key->key, key->ch);
        }
        // A read that fails at once, again and again, means the input has gone away.
        const bool quickFailure = !gotInput && now - started < std::chrono::milliseconds(2);
        quickFailures = quickFailure ? quickFailures + 1 : 0;
        if (quickFailures > 100 && !isatty(STDIN_FILENO))
            return std::nullopt;
        if (quickFailures > 1000)
            return std::nullopt;
    }
}

} // namespace textwin
