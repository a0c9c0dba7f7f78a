// tst_zrhost_gui.cpp - zrhost's window: typed commands, its menus and shortcuts,
// and the screenshot of a script.
//
// The window and its session are driven here in the test's own process; the
// screenshot comes from the zrhost program itself, as the README's does.
#include "ErrorTaskDialog.h"
#include "HostWindow.h"
#include "ParameterFilterModel.h"
#include "ParameterTableModel.h"
#include "QtPalette.h"
#include "SamplePlugin.h"
#include "Session.h"

#include <QDir>
#include <QDockWidget>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sstream>

namespace {

// Two tests build a palette, the sample plug-in, a session and a window in this process and
// compare the palette's table with what each command should have done; the third starts zrhost as
// a child process and examines the PNG it writes. gPalette ties the session's palette callbacks to
// the palette of the running test, so it is set before the session is made and cleared last.
// Teardown has a fixed order: window and session, plug-in, parameter manager, then the host
// pointer, all before the palette itself goes out of scope.
QtPalette* gPalette = nullptr;

// The session calls the palette through plain function pointers, which cannot capture a palette,
// so these two functions reach it through gPalette. That must not be null while a session lives.
void setCurrentRow(const ZrParameter* parameter) {
    gPalette->setCurrentRow(parameter);
}

void setFilter(ZrParameterFilter* filter) {
    gPalette->setFilter(filter);
}

} // namespace

// Each in-process test sets up and takes down the process-wide manager and palette host itself, so
// no test relies on what another left behind.
class ZrhostGuiTest : public QObject {
    Q_OBJECT

private slots:
    void typedCommandsReachTheSessionAndThePalette();
    void menusSaveOpenUndoAndRedo();
    void screenshotOfTheWindowDemo();
};

void ZrhostGuiTest::typedCommandsReachTheSessionAndThePalette() {
    QtPalette palette;
    gPalette = &palette;
    ZrApParameterManagerESW::instance()->setHost(&palette);
    auto plugin = std::make_unique<Sample::Plugin>();
    plugin->start();
    {
        // The inner block ends the window and the session before the plug-in is reset. The
        // session's destructor still calls setFilter through gPalette, so gPalette has to be valid
        // at the closing brace.
        SessionContext context;
        context.palette.setCurrentRow = &setCurrentRow;
        context.palette.setFilter = &setFilter;
        std::ostringstream output;
        Session session(std::move(context), output);
        HostWindow window(session, output, palette.dock());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Sends real key events, so the line edit and its Return handling are tested along with
        // the session.
        auto type = [&](const char* line) {
            QTest::keyClicks(window.commandLine(), line);
            QTest::keyClick(window.commandLine(), Qt::Key_Return);
        };

        type("show");
        type("add width 120");
        type("add depth width / 4");
        QVERIFY(palette.IsVisible());
        // Row 0 is width and row 1 is depth, whose value is 120 / 4 = 30, shown with four
        // decimals.
        QCOMPARE(palette.model().rowCount(), 2);
        QCOMPARE(palette.model().index(1, ParameterTableModel::kValueColumn).data().toString(),
                 QString("30.0000"));
        QVERIFY(window.commandLine()->text().isEmpty());
        QVERIFY(window.transcript()->toPlainText().contains("zrhost> add depth width / 4"));

        // A name that starts with a digit is refused, and the dialog has to quote the refused
        // name.
        type("rename depth 4deep");
        QVERIFY(palette.errorDialog()->isVisible());
        QVERIFY(palette.errorDialog()->instruction().contains("\"4deep\" is not a name"));

        type("group add Frame");
        type("join width Frame");
        type("filter Frame invert");
        // Only width joined Frame and the filter is inverted, so depth is the one row left of the
        // two.
        QCOMPARE(palette.model().rowCount(), 1);
        QCOMPARE(palette.model().index(0, 0).data().toString(), QString("depth"));

        type("quit");
        QVERIFY(!window.isVisible());
        // The palette only borrows the filter that the session owns, so it is taken away while
        // that object still exists.
        palette.setFilter(nullptr);
    }
    plugin.reset();
    ZrParameterManager::destroy();
    ZrApParameterManagerESW::instance()->setHost(nullptr);
    gPalette = nullptr;
}

// An edit made in the palette is undone with Ctrl+Z while the command line has
// no text to take back; File > Save and Open go through the session's commands.
void ZrhostGuiTest::menusSaveOpenUndoAndRedo() {
    QtPalette palette;
    gPalette = &palette;
    ZrApParameterManagerESW::instance()->setHost(&palette);
    auto plugin = std::make_unique<Sample::Plugin>();
    plugin->start();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        SessionContext context;
        context.palette.setCurrentRow = &setCurrentRow;
        context.palette.setFilter = &setFilter;
        // Without this flag the session registers no save or open command, and the File actions
        // used below would have nothing to run.
        context.fileCommands = true;
        std::ostringstream output;
        Session session(std::move(context), output);
        HostWindow window(session, output, palette.dock());
        // A name the command line takes only quoted.
        const QString file = folder.filePath("a #1  shelf.json");
        // Counts the times a file is asked for: the second save has to reuse the name that the
        // first one got.
        int asked = 0;
        window.setFileChooser([&](bool, const QString&) {
            ++asked;
            return file;
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.undoAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QVERIFY(window.redoAction()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
        QVERIFY(window.redoAction()->shortcuts().contains(
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));

        window.execute("show");
        window.execute("add shelves 4");
        window.saveAction()->trigger(); // no file yet: asks for one
        window.saveAction()->trigger(); // then writes it again
        QCOMPARE(asked, 1);
        QVERIFY(QFile::exists(file));

        ParameterTableModel& model = palette.table();
        // This edit goes through the table model, as typing in the palette would, and not through
        // a session command; undo must cover it all the same.
        QVERIFY(model.setData(model.index(0, ParameterTableModel::kNameColumn), "x"));
        QCOMPARE(model.index(0, ParameterTableModel::kNameColumn).data().toString(), QString("x"));
        window.commandLine()->setFocus();
        // One undo takes back the rename alone: the name is "shelves" again and the parameter
        // still exists.
        QTest::keyClick(window.commandLine(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(model.index(0, ParameterTableModel::kNameColumn).data().toString(),
                 QString("shelves"));
        QTest::keyClick(window.commandLine(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(model.index(0, ParameterTableModel::kNameColumn).data().toString(), QString("x"));

        // Text typed into the command line is the line's own to take back.
        QTest::keyClicks(window.commandLine(), "ad");
        QTest::keyClick(window.commandLine(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(model.index(0, ParameterTableModel::kNameColumn).data().toString(), QString("x"));
        window.commandLine()->setText(QString());

        window.execute("delete x");
        QCOMPARE(model.rowCount(), 0);
        // The file was saved before the rename, so the parameter comes back as "shelves" and not
        // as "x".
        window.openAction()->trigger();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, ParameterTableModel::kNameColumn).data().toString(),
                 QString("shelves"));
        const QString transcript = window.transcript()->toPlainText();
        // The path holds '#' and two spaces in a row, so the menu commands have to pass it as a
        // quoted argument.
        QVERIFY(transcript.contains("zrhost> save \"" + file + "\""));
        QVERIFY(transcript.contains("zrhost> undo"));
        QVERIFY(transcript.contains("zrhost> open \"" + file + "\""));
    }
    plugin.reset();
    ZrParameterManager::destroy();
    ZrApParameterManagerESW::instance()->setHost(nullptr);
    gPalette = nullptr;
}

void ZrhostGuiTest::screenshotOfTheWindowDemo() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString shot = folder.filePath("palette.png");
    QProcess zrhost;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform draws without a display, so the child process also runs on a machine
    // that has none.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    zrhost.setProcessEnvironment(environment);
    zrhost.start(ZRHOST_PROGRAM,
                 {"--gui", "--plugin", "zrsample.zmx", ZRHOST_WINDOW_DEMO, "--screenshot", shot});
    QVERIFY(zrhost.waitForFinished(60000));
    QCOMPARE(zrhost.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zrhost.exitCode(), 0);
    // The exit code alone would not show that the script was read; this echoed line does.
    QVERIFY(zrhost.readAllStandardOutput().contains("zrhost> join board Shelving"));

    QImage image(shot);
    QVERIFY2(!image.isNull(), "no PNG written");
    QVERIFY(image.width() >= 800 && image.height() >= 500);
    // Not blank: many colours, and text (dark pixels) in the palette's part.
    QSet<QRgb> colours;
    // Every second pixel of every second row in the upper half is sampled. At the minimum size of
    // 800 by 500 that is 400 * 125 = 50000 samples, so 500 dark ones are 1 percent.
    int dark = 0;
    for (int y = 0; y < image.height() / 2; y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb pixel = image.pixel(x, y);
            colours.insert(pixel);
            if (qGray(pixel) < 80)
                ++dark;
        }
    QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
    QVERIFY2(dark > 500, qPrintable(QString::number(dark)));
}

QTEST_MAIN(ZrhostGuiTest)
#include "tst_zrhost_gui.moc"
