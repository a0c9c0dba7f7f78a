// HostWindow.h - zrhost's main window: the palette docked above a command line.
//
// The command line takes the same commands as the console session and hands
// each line to the same interpreter; what the session writes goes into the
// transcript above the command line (and to standard output). A script runs
// through execute() line by line, as if typed. The File menu (Open, Save, Save
// As) and the Edit menu (Undo: Ctrl+Z, Redo: Ctrl+Y or Ctrl+Shift+Z) type the
// session's `open`, `save`, `undo` and `redo` commands, so they land in the
// transcript too and undo covers edits made in the palette as well.
#pragma once

#include "WindowHost.h"

#include <QMainWindow>

#include <functional>
#include <memory>

#include <istream>
#include <sstream>
#include <string>

class QAction;
class QApplication;
class QDockWidget;
class QLineEdit;
class QPlainTextEdit;

class HostWindow : public QMainWindow {
    Q_OBJECT

public:
    // `palette` is the palette module's window, docked here; null leaves a note
    // instead. `output` is the stream `session` writes to.
    HostWindow(CommandLineSession& session, std::ostringstream& output, QDockWidget* palette);

    // Carries out one command line, echoed into the transcript; `quit` closes the window.
    void execute(const std::string& line);
    // Writes a PNG of the window; false when it cannot be written.
    bool saveScreenshot(const QString& file);

    QLineEdit* commandLine() const { return mpCommandLine; }
    QPlainTextEdit* transcript() const { return mpTranscript; }
    QAction* openAction() const { return mpOpen; }
    QAction* saveAction() const { return mpSave; }
    QAction* saveAsAction() const { return mpSaveAs; }
    QAction* undoAction() const { return mpUndo; }
    QAction* redoAction() const { return mpRedo; }

    // Asks for a file to open (`save` false) or to save to; an empty answer
    // cancels. A file dialog unless a test puts its own.
    using FileChooser = std::function<QString(bool save, const QString& current)>;
    void setFileChooser(FileChooser chooser) { mChooseFile = std::move(chooser); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeOutput();
    void makeMenus();
    void openFile();
    void saveFile(bool choose);

    CommandLineSession& mSession;
    std::ostringstream& mOutput;
    QPlainTextEdit* mpTranscript;
    QLineEdit* mpCommandLine;
    QAction* mpOpen = nullptr;
    QAction* mpSave = nullptr;
    QAction* mpSaveAs = nullptr;
    QAction* mpUndo = nullptr;
    QAction* mpRedo = nullptr;
    FileChooser mChooseFile;
    QString mFile; // the file last opened or saved: where Save writes
};

// The window host of the window module: the application, then the window.
class QtWindowHost : public WindowHost {
public:
    QtWindowHost();
    ~QtWindowHost() override;

    bool run(CommandLineSession& session, std::ostringstream& output, std::istream* script,
             const std::string& screenshot) override;

private:
    std::unique_ptr<QApplication> mpApplication;
};
