// HostWindow.h - zrhost's main window: the palette docked above a command line.
//
// The command line takes the same commands as the console session and hands
// each line to the same interpreter; what the session writes goes into the
// transcript above the command line (and to standard output). A script runs
// through execute() line by line, as if typed.
#pragma once

#include "WindowHost.h"

#include <QMainWindow>

#include <memory>

#include <istream>
#include <sstream>
#include <string>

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

private:
    void takeOutput();

    CommandLineSession& mSession;
    std::ostringstream& mOutput;
    QPlainTextEdit* mpTranscript;
    QLineEdit* mpCommandLine;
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
