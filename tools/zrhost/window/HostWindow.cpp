// HostWindow.cpp - zrhost's main window: the palette docked above a command line.
#include "HostWindow.h"

#include "CommandLine.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <zrparameter/ZrParameters.h>
#include <zrparameter/host/os/ZrOs.h>

#include <iostream>
#include <string>
#include <vector>

// Sends every command, whether typed, picked from a menu or read from a script, through execute(),
// which hands it to the session and then moves what the session wrote from the shared string
// stream to standard output and the transcript. QtWindowHost owns the QApplication; its run()
// builds the window around the palette's dock, feeds it the script, then either saves a screenshot
// or enters the event loop. The window keeps references to the session and the stream, so both
// must outlive it.
HostWindow::HostWindow(CommandLineSession& session, std::ostringstream& output,
                       QDockWidget* palette)
    : mSession(session), mOutput(output), mpTranscript(new QPlainTextEdit),
      mpCommandLine(new QLineEdit) {
    setWindowTitle(tr("zrhost - ZrParameter"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    mpTranscript->setReadOnly(true);
    mpTranscript->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    mpTranscript->setMaximumBlockCount(5000);
    mpCommandLine->setPlaceholderText(tr("Command (help lists them)"));
    mpCommandLine->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(mpTranscript, 1);
    layout->addWidget(mpCommandLine);
    setCentralWidget(central);

    if (palette) {
        // As a child of the window, the dock is deleted with it unless it is given another parent
        // first.
        palette->setParent(this);
        addDockWidget(Qt::TopDockWidgetArea, palette);
        resizeDocks({palette}, {420}, Qt::Vertical);
    } else {
        layout->insertWidget(0, new QLabel(tr("The palette module has no window: its rows are "
                                              "printed in the transcript.")));
    }
    resize(1100, 720);

    connect(mpCommandLine, &QLineEdit::returnPressed, this, [this] {
        const std::string line = mpCommandLine->text().toStdString();
        // The emptied undo history matters to eventFilter(): with text left to take back, the next
        // Ctrl+Z would stay in the command line instead of undoing the command just run.
        mpCommandLine->setText(QString()); // unlike clear(), leaves no text to undo
        execute(line);
    });
    mpCommandLine->installEventFilter(this);
    mChooseFile = [this](bool save, const QString& current) {
        const QString filter = tr("Parameter files (*.json);;All files (*)");
        return save ? QFileDialog::getSaveFileName(this, tr("Save parameters"), current, filter)
                    : QFileDialog::getOpenFileName(this, tr("Open parameters"), current, filter);
    };
    makeMenus();
    mpCommandLine->setFocus();
}

void HostWindow::makeMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    mpOpen = file->addAction(tr("&Open..."), QKeySequence::Open, this, [this] { openFile(); });
    mpSave = file->addAction(tr("&Save"), QKeySequence::Save, this, [this] { saveFile(false); });
    mpSaveAs =
        file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, [this] { saveFile(true); });
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    mpUndo = edit->addAction(tr("&Undo"), this, [this] { execute("undo"); });
    mpUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mpRedo = edit->addAction(tr("&Redo"), this, [this] { execute("redo"); });
    // eventFilter() compares keys with the actions' own shortcuts, so a change here needs none
    // there.
    mpRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
}

void HostWindow::openFile() {
    const QString chosen = mChooseFile(false, mFile);
    if (chosen.isEmpty())
        return;
    mFile = chosen;
    execute("open " + quoteArgument(chosen.toStdString()));
}

void HostWindow::saveFile(bool choose) {
    // With mFile "a.json", Save writes there without asking; with mFile empty it asks, as Save As
    // does.
    const QString chosen = choose || mFile.isEmpty() ? mChooseFile(true, mFile) : mFile;
    if (chosen.isEmpty())
        return;
    mFile = chosen;
    execute("save " + quoteArgument(chosen.toStdString()));
}

// The command line keeps Ctrl+Z and Ctrl+Y for its own text while it has any
// to take back; otherwise they are the window's Undo and Redo.
bool HostWindow::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends ShortcutOverride before it tries shortcuts, and a widget that accepts it keeps the
    // key. Ignoring the event and returning true stops the line edit from claiming it, so Ctrl+Z
    // in an untouched command line reaches the Undo action.
    if (watched == mpCommandLine && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        const bool undo = mpUndo->shortcuts().contains(pressed);
        const bool redo = mpRedo->shortcuts().contains(pressed);
        if ((undo && !mpCommandLine->isUndoAvailable()) ||
            (redo && !mpCommandLine->isRedoAvailable())) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void HostWindow::execute(const std::string& line) {
    // A blank line gets no echo but still goes to the session; '\r' counts as blank for scripts
    // with CRLF line ends.
    if (line.find_first_not_of(" \t\r") != std::string::npos)
        mOutput << "zrhost> " << line << '\n';
    mSession.execute(line);
    // Taken before the window may close, so that the output of the quitting command is shown too.
    takeOutput();
    if (mSession.quitRequested())
        close();
}

void HostWindow::takeOutput() {
    std::string text = mOutput.str();
    mOutput.str(std::string());
    if (text.empty())
        return;
    std::cout << text << std::flush;
    // appendPlainText() starts a new paragraph itself, so "a\nb\n" goes in as "a\nb"; keeping the
    // last break would add an empty line.
    if (text.back() == '\n')
        text.pop_back();
    mpTranscript->appendPlainText(QString::fromStdString(text));
}

bool HostWindow::saveScreenshot(const QString& file) {
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    return grab().save(file, "PNG");
}

// Qt reads options of its own (-plugin among them): it gets none of zrhost's,
// only those in ZR_QT_OPTIONS, such as "-style fusion -stylesheet dark.qss".
QtWindowHost::QtWindowHost() {
    // QApplication refers to argc and argv for its whole life, hence the statics. The list is
    // complete before pointers are taken, since growing it could move the strings. "-style fusion"
    // gives argc 3 and four entries in argv, the last null.
    static std::vector<std::string> options{"zrhost"};
    for (const QString& option :
         qEnvironmentVariable("ZR_QT_OPTIONS").split(QLatin1Char(' '), Qt::SkipEmptyParts))
        options.push_back(option.toStdString());
    static std::vector<char*> argv;
    for (std::string& option : options)
        argv.push_back(option.data());
    argv.push_back(nullptr);
    static int argc = static_cast<int>(options.size());
    mpApplication = std::make_unique<QApplication>(argc, argv.data());
}

QtWindowHost::~QtWindowHost() = default;

bool QtWindowHost::run(CommandLineSession& session, std::ostringstream& output,
                       std::istream* script, const std::string& screenshot) {
    using DockFunction = QDockWidget* (*)();
    QDockWidget* dock = nullptr;
    // If the module or its function is not found, dock stays null and the window shows a note
    // instead.
    if (void* module = ZrHost::loadedModuleHandle(L"ZrParameter.zmx"))
        if (auto palette =
                reinterpret_cast<DockFunction>(ZrOs::findOwnSymbol(module, "zrPaletteDock")))
            dock = palette();
    HostWindow window(session, output, dock);
    window.show();
    ZrParameterManager::getInstance().ShowESW(true, false);
    if (script)
        for (std::string line; !session.quitRequested() && std::getline(*script, line);)
            window.execute(line);
    if (!screenshot.empty()) {
        const bool saved = window.saveScreenshot(QString::fromStdString(screenshot));
        if (!saved)
            std::cerr << "zrhost: cannot write " << screenshot << '\n';
        return saved;
    }
    // After a quit in the script the window is already closed, and the event loop could wait for a
    // close that never comes.
    if (!session.quitRequested())
        QApplication::exec();
    return true;
}
