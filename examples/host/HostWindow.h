// HostWindow.h - zrhost's main window: the palette docked above a command line.
//
// The command line takes the same commands as the console session and hands
// each line to the same interpreter; what the session writes goes into the
// transcript above the command line (and to standard output). A script runs
// through execute() line by line, as if typed.
#pragma once

#include "Session.h"

#include <QMainWindow>

#include <istream>
#include <sstream>
#include <string>

class QDockWidget;
class QLineEdit;
class QPlainTextEdit;

class HostWindow : public QMainWindow {
    Q_OBJECT

public:
    // `palette` is the palette module's window, docked here; null leaves a note
    // instead. `output` is the stream `session` writes to.
    HostWindow(Session& session, std::ostringstream& output, QDockWidget* palette);

    // Carries out one command line, echoed into the transcript; `quit` closes the window.
    void execute(const std::string& line);
    // Writes a PNG of the window; false when it cannot be written.
    bool saveScreenshot(const QString& file);

    QLineEdit* commandLine() const { return mpCommandLine; }
    QPlainTextEdit* transcript() const { return mpTranscript; }

private:
    void takeOutput();

    Session& mSession;
    std::ostringstream& mOutput;
    QPlainTextEdit* mpTranscript;
    QLineEdit* mpCommandLine;
};

// Runs `session` in a window over the palette module's dock: the lines of
// `script` first (when given), then what the user types until the window
// closes. With a `screenshot` file the window is saved as a PNG after the
// script and closed. False when the screenshot cannot be written.
bool runInWindow(Session& session, std::ostringstream& output, std::istream* script,
                 const std::string& screenshot);
