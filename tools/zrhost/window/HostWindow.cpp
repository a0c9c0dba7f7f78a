// HostWindow.cpp - zrhost's main window: the palette docked above a command line.
#include "HostWindow.h"

#include <QApplication>
#include <QDockWidget>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <zrparameter/ZrParameters.h>
#include <zrparameter/host/os/ZrOs.h>

#include <iostream>
#include <string>
#include <vector>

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
        mpCommandLine->clear();
        execute(line);
    });
    mpCommandLine->setFocus();
}

void HostWindow::execute(const std::string& line) {
    if (line.find_first_not_of(" \t\r") != std::string::npos)
        mOutput << "zrhost> " << line << '\n';
    mSession.execute(line);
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
    if (text.back() == '\n')
        text.pop_back();
    mpTranscript->appendPlainText(QString::fromStdString(text));
}

bool HostWindow::saveScreenshot(const QString& file) {
    QApplication::processEvents();
    return grab().save(file, "PNG");
}

// Qt reads options of its own (-plugin among them): it gets none of zrhost's,
// only those in ZR_QT_OPTIONS, such as "-style fusion -stylesheet dark.qss".
QtWindowHost::QtWindowHost() {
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
    if (!session.quitRequested())
        QApplication::exec();
    return true;
}
