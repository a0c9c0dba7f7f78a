// tst_model_stress.cpp - random framework operations against the palette's models.
//
// Additions, renames, expressions, deletions (of one, several, or the same one
// twice), nested locks, forced rebuilds, searches, a host filter and switches of
// the shown collection, drawn at random. QAbstractItemModelTester watches the
// table and the filter model and stops at the first broken promise of the
// model protocol. After every step each row must show a parameter that its
// collection still lists, and, with no lock held, the rows must be exactly the
// shown collection's parameters that the filter and search let through, each
// cell reading as the parameter does.
//
// ZR_STRESS_SEED replays a run (the seed is printed first); ZR_STRESS_SECONDS
// bounds it (3 unless told).
#include "PaletteTestKit.h"
#include "PaletteWidget.h"
#include "ParameterFilterModel.h"
#include "ParameterTableModel.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>

#include <random>

using ZrQtTest::OwningCollection;
using ZrQtTest::PaletteSession;

namespace {

// The host's own filter: names of an even length, or all when switched off.
class EvenNames : public ZrParameterFilter {
public:
    Zrk::ErrorStatus filterParameters(const ZrArray<ZrParameter*>& parameters,
                                      ZrArray<ZrParameter*>& passed) override {
        // Passing parameters keep the order of the input, which mismatch() counts on. "p7" has two
        // characters and passes; "p42" has three and does not.
        for (ZrParameter* parameter : parameters)
            if (parameter->getName().length() % 2 == 0)
                passed.append(parameter);
        return Zrk::statusOk;
    }
};

class Stress {
public:
    explicit Stress(unsigned seed) : mRandom(seed) {
        for (int i = 0; i < 20; ++i)
            first.add(name().c_str());
        for (int i = 0; i < 5; ++i)
            second.add(name().c_str());
        // The first collection is filled before the session exists, so the run starts from rows
        // the palette built in one go; later additions test the row-by-row path.
        session = std::make_unique<PaletteSession>();
        session->showCollection(first);
        CImageList images;
        session->manager().registerCollection(&second, images);
        shown = &first;
    }
    ~Stress() {
        // Locks nest, so each one still held is given back by a call of its own before the session
        // goes.
        while (mLocks-- > 0)
            session->manager().setESWUpdateLock(false);
        // The session must go here, ahead of the members: mEven is declared after it and would
        // otherwise be destroyed first, while the palette may still have it as its filter.
        session.reset();
    }

    // One operation; its name, for the message of a failed check.
    const char* step() {
        // The draw runs from 0 to 11: adding and renaming have two chances in twelve, the other
        // operations one, and 11 falls to the default, the switch.
        switch (pick(12)) {
        case 0:
        case 1:
            collection().add(name().c_str());
            return "add";
        case 2:
        case 3:
            // With nothing to pick the step does nothing and still answers its name, so the checks
            // then run on an unchanged palette.
            if (ZrParameter* parameter = any())
                parameter->setName(name().c_str());
            return "rename";
        case 4:
            if (ZrParameter* parameter = any())
                parameter->setExpression(pick(2) ? L"1" : L"2");
            return "expression";
        case 5:
            remove();
            return "delete";
        case 6:
            // mLocks moves together with the manager's lock, three levels deep at most. A step
            // drawn at the limit changes nothing, as does an unlock with no lock held.
            if (mLocks < 3) {
                ++mLocks;
                session->manager().setESWUpdateLock(true);
            }
            return "lock";
        case 7:
            if (mLocks > 0) {
                --mLocks;
                session->manager().setESWUpdateLock(false);
            }
            return "unlock";
        case 8:
            session->manager().refreshESW(pick(2) == 0);
            return "refresh";
        case 9: {
            // Names are a lower-case p and a number, so "" lets all through, "p2" finds p2, p20
            // and p215, and "Q" empties the rows.
            static const char* const patterns[] = {"", "1", "p2", "Q", "p1"};
            search()->setText(patterns[pick(5)]);
            return "search";
        }
        case 10:
            session->palette.setFilter(pick(2) ? &mEven : nullptr);
            return "filter";
        default:
            // shown has to name the active collection by the time mismatch() runs, since the
            // expected rows are built from it.
            shown = shown == &first ? &second : &first;
            session->manager().setActiveCollection(shown);
            return "switch";
        }
    }

    // The checks after each step; an empty answer when all hold.
    QString mismatch() const {
        const ParameterFilterModel& rows = session->palette.model();
        const ZrArray<ZrParameter*>& listed = shown->getParameters();
        // This loop compares pointers and reads nothing through them, so a row left with a deleted
        // parameter is reported before the code below would use it.
        for (int row = 0; row < rows.rowCount(); ++row)
            if (!listed.contains(rows.parameterAt(row)))
                return QStringLiteral("row %1 shows a parameter that is gone").arg(row);
        if (mLocks > 0)
            return QString();
        QList<ZrParameter*> expected;
        // A parameter that the collection lists twice is expected once, at its first place.
        for (ZrParameter* parameter : listed)
            if (!expected.contains(parameter) && passes(parameter))
                expected << parameter;
        // Running to the longer of the two finds missing rows as well as extra ones: with 3 rows
        // and 4 expected, row 3 is compared too and shows nothing.
        for (int row = 0; row < std::max<int>(rows.rowCount(), expected.size()); ++row) {
            ZrParameter* parameter = row < expected.size() ? expected[row] : nullptr;
            ZrParameter* showing = rows.parameterAt(row);
            if (!parameter || showing != parameter)
                return QStringLiteral("row %1 shows %2, %3 expected (%4 rows, %5 expected)")
                    .arg(row)
                    .arg(showing ? text(showing->getName()) : QStringLiteral("nothing"))
                    .arg(parameter ? text(parameter->getName()) : QStringLiteral("nothing"))
                    .arg(rows.rowCount())
                    .arg(expected.size());
            if (rows.index(row, ParameterTableModel::kNameColumn).data().toString() !=
                    text(parameter->getName()) ||
                rows.index(row, ParameterTableModel::kExpressionColumn).data().toString() !=
                    text(parameter->getExpression()))
                return QStringLiteral("row %1 reads otherwise than %2")
                    .arg(row)
                    .arg(text(parameter->getName()));
        }
        return QString();
    }

    OwningCollection first{L"A"};
    OwningCollection second{L"B"};
    std::unique_ptr<PaletteSession> session;
    OwningCollection* shown = nullptr;

private:
    // The distribution includes both ends, hence count - 1: pick(3) gives 0, 1 or 2. The count
    // must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(mRandom); }
    std::wstring name() { return L"p" + std::to_wstring(pick(300)); }
    // Three draws in four take the shown collection; the fourth takes the hidden one, whose
    // changes must leave the rows alone.
    OwningCollection& collection() { return pick(4) ? *shown : (shown == &first ? second : first); }
    QLineEdit* search() const { return session->palette.widget()->searchField(); }
    ZrParameter* any() {
        const ZrArray<ZrParameter*>& listed = collection().getParameters();
        return listed.isEmpty() ? nullptr : listed[pick(listed.length())];
    }
    void remove() {
        ZrArray<ZrParameter*> doomed;
        const int count = 1 + pick(3);
        // One to three picks, which may come from both collections. After the first, one in three
        // repeats doomed[0], so that the manager gets the same parameter twice in one call.
        for (int i = 0; i < count; ++i)
            if (ZrParameter* parameter = any())
                doomed.append(pick(3) == 0 && !doomed.isEmpty() ? doomed[0] : parameter);
        session->manager().deleteParameters(doomed);
    }
    static QString text(const ZrString& value) { return QString::fromStdString(value.toUtf8()); }
    // States the palette's search and filter rule a second time, independently of its models; a
    // change of either rule there has to be made here too.
    bool passes(ZrParameter* parameter) const {
        const QString name = text(parameter->getName());
        if (!name.contains(search()->text(), Qt::CaseInsensitive))
            return false;
        return session->palette.getCurrentFilter() != &mEven || name.size() % 2 == 0;
    }

    std::mt19937 mRandom;
    EvenNames mEven;
    int mLocks = 0;
};

} // namespace

class ModelStressTest : public QObject {
    Q_OBJECT

private slots:
    void randomOperationsKeepTheRowsTrue();
};

void ModelStressTest::randomOperationsKeepTheRowsTrue() {
    // A seed that is not a number reads as 0, which is still a fixed and repeatable run.
    const unsigned seed = qEnvironmentVariableIsSet("ZR_STRESS_SEED")
                              ? qEnvironmentVariable("ZR_STRESS_SEED").toUInt()
                              : std::random_device()();
    const int seconds = qEnvironmentVariableIsSet("ZR_STRESS_SECONDS")
                            ? qEnvironmentVariableIntValue("ZR_STRESS_SECONDS")
                            : 3;
    qInfo("ZR_STRESS_SEED=%u replays this run", seed);
    Stress stress(seed);
    // Both testers are declared after stress and so are destroyed before the models they watch.
    QAbstractItemModelTester tableTester(&stress.session->palette.table(),
                                         QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester rowsTester(&stress.session->palette.model(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    QElapsedTimer clock;
    clock.start();
    long steps = 0;
    // The clock is read between steps, so the last step may run past the limit. 1000LL makes the
    // product 64 bits wide. A limit of 0 runs no step and fails the last check.
    while (clock.elapsed() < seconds * 1000LL) {
        const char* operation = stress.step();
        ++steps;
        const QString wrong = stress.mismatch();
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("step %1 (%2), seed %3: %4")
                                                 .arg(steps)
                                                 .arg(operation)
                                                 .arg(seed)
                                                 .arg(wrong)));
    }
    qInfo("%ld steps", steps);
    QVERIFY(steps > 0);
}

QTEST_MAIN(ModelStressTest)
#include "tst_model_stress.moc"
