#include "Help.h"

#include "AssistiveTechnology.h"
#include "MessageBox.h"
#include "SpokenChanges.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QResource>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr const char* kHelpFileName = "KALDERA.HLP";

// While not empty, this path replaces the whole search in FindHelpFile.
std::string g_explicitPath;
QString g_registered; // the help file whose pages are registered now

// The view of the topic. Its class tells the accessibility layer what it is from the start,
// before anything has asked for its interface (Accessibility.h).
class CHelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

protected:
    // Tab selects the next link (Shift+Tab the one before); a screen reader hears its text.
    bool focusNextPrevChild(bool next) override {
        const bool moved = QTextBrowser::focusNextPrevChild(next);
        const QTextCursor cursor = textCursor();
        if (moved && cursor.hasSelection() && cursor.charFormat().isAnchor()) {
            Announce(cursor.selectedText() + QStringLiteral(", link"));
        }
        return moved;
    }
};

// The modeless help window: Contents, Back and Forward above the page.
class CHelpWindow : public QWidget {
public:
    CHelpWindow() : QWidget(nullptr, Qt::Window), m_browser(new CHelpBrowser(this)) {
        setWindowTitle(QStringLiteral("KALDERA Help"));
        setAttribute(Qt::WA_DeleteOnClose);
        auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
        auto* back = new QPushButton(QStringLiteral("&Back"), this);
        auto* forward = new QPushButton(QStringLiteral("&Forward"), this);
        back->setEnabled(false);
        forward->setEnabled(false);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(contents);
        buttons->addWidget(back);
        buttons->addWidget(forward);
        buttons->addStretch(1);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(buttons);
        layout->addWidget(m_browser, 1);
        m_browser->setOpenExternalLinks(false);
        // Topics are read at length: a size above the dialogs' small face.
        QFont reading = m_browser->font();
        reading.setPixelSize(14);
        m_browser->setFont(reading);
        auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(close, &QShortcut::activated, this, &QWidget::close);
        m_browser->setAccessibleName(QStringLiteral("Help topic"));
        // With a screen reader, a caret that the arrow keys move, so that the topic is read
        // line by line; without one the arrow keys scroll the page, as they always did. Tab
        // goes from link to link either way.
        FollowAssistiveTechnology(m_browser, [browser = m_browser](bool active) {
            browser->setTextInteractionFlags(active ? Qt::TextBrowserInteraction |
                                                          Qt::TextSelectableByKeyboard
                                                    : Qt::TextBrowserInteraction);
        });
        connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { ShowTopicTitle(); });
        connect(contents, &QPushButton::clicked, this,
                [this] { Show(QStringLiteral("qrc:/help/index.html")); });
        connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
        connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
        connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
        connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
        resize(560, 480);
    }

    void Show(const QString& url) {
        m_browser->setSource(QUrl(url));
        show();
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            raise();
        }
        activateWindow();
    }
    QString Page() const { return m_browser->source().toString(); }

private:
    // "KALDERA Help: Quadratic Equation", from the topic's title.
    void ShowTopicTitle() {
        const QString base = QStringLiteral("KALDERA Help");
        const QString topic = m_browser->documentTitle().trimmed();
        setWindowTitle(topic.isEmpty() || topic.startsWith(base)
                           ? (topic.isEmpty() ? base : topic)
                           : base + QStringLiteral(": ") + topic);
        // The caret starts at the top of each topic shown.
        QTextCursor top = m_browser->textCursor();
        top.movePosition(QTextCursor::Start);
        m_browser->setTextCursor(top);
    }

    CHelpBrowser* m_browser;
};

// The reference lets WinHelp store a new window in the same pointer that the other functions test.
QPointer<CHelpWindow>& Window() {
    static QPointer<CHelpWindow> window;
    return window;
}

bool RegisterHelpFile(const QString& path) {
    // The index page is checked as well as the path, so a file registered without one is
    // registered afresh on the next request.
    if (path == g_registered && QFile::exists(QStringLiteral(":/help/index.html"))) {
        return true;
    }
    // The old file goes first, so that pages of two help files never mix under :/help.
    if (!g_registered.isEmpty()) {
        QResource::unregisterResource(g_registered);
        g_registered.clear();
    }
    if (path.isEmpty() || !QResource::registerResource(path)) {
        return false;
    }
    // Recorded before the index check, so that even a file without an index page is unregistered
    // later.
    g_registered = path;
    return QFile::exists(QStringLiteral(":/help/index.html"));
}

} // namespace

void SetHelpFilePath(const std::string& path) {
    g_explicitPath = path;
}

std::string FindHelpFile() {
    // Returned without checking that the file exists; a wrong path shows up when registration
    // fails.
    if (!g_explicitPath.empty()) {
        return g_explicitPath;
    }
    const QString name = QLatin1String(kHelpFileName);
    const QString programDir = QCoreApplication::applicationDirPath();
    // Beside the program (the build folder), then in the data folder of the prefix the
    // program was installed into, wherever that prefix is now.
    for (const QString& candidate :
         {programDir + QLatin1Char('/') + name,
          programDir + QStringLiteral("/" KALDERA_DATA_DIR_FROM_PROGRAM "/") + name}) {
        if (QFileInfo::exists(candidate)) {
            return QFileInfo(candidate).absoluteFilePath().toStdString();
        }
    }
    // Gives an empty string when nothing is found, which RegisterHelpFile turns into a failure.
    const QString shared = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                  QStringLiteral("kaldera/") + name);
    return shared.toStdString();
}

bool WinHelp(unsigned command, unsigned long data) {
    if (command == HELP_QUIT) {
        if (Window()) {
            Window()->close();
        }
        return true;
    }
    const std::string file = FindHelpFile();
    if (!RegisterHelpFile(QString::fromStdString(file))) {
        AfxMessageBox("Cannot open the help file KALDERA.HLP. It belongs beside the program, "
                      "in " KALDERA_DATA_DIR_FROM_PROGRAM " from the program's folder, or in a "
                      "kaldera folder of the data directories.",
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    QString page = QStringLiteral(":/help/index.html");
    if (command == HELP_HELPONHELP) {
        page = QStringLiteral(":/help/using.html");
    } else if (command == HELP_CONTEXT) {
        page = QStringLiteral(":/help/%1.html").arg(data);
    }
    if (!QFile::exists(page)) {
        page = QStringLiteral(":/help/index.html"); // no such topic: the contents
    }
    // A window that was closed deletes itself once the event loop gets to it: a new one
    // shows the topic rather than one that is about to go.
    if (!Window() || !Window()->isVisible()) {
        Window() = new CHelpWindow;
    }
    Window()->Show(QStringLiteral("qrc") + page);
    return true;
}

std::string CurrentHelpPage() {
    return Window() && Window()->isVisible() ? Window()->Page().toStdString() : std::string();
}

#include "Help.moc"
