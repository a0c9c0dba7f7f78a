// qt_palette_ratios.cpp - the Qt palette against a plain Qt model, side by side in one run.
//
// The plain model is what a Qt programmer writes first: a QAbstractTableModel
// over the collection's parameters that converts each name and group to a
// QString once, under a QSortFilterProxyModel that filters by a fixed string,
// shown in a QTableView of the palette's size. Search types a pattern and
// clears it; filter chooses a group that a tenth of the parameters are in and
// goes back to all; register registers the collection and shows it (the plain
// side registers it too, unseen by the palette, and fills its model). Every
// step includes the repaint it causes. Each case runs in interleaved rounds
// after a warm-up, and reports the median of the palette's time divided by the
// plain model's time of the same round, so that the machine's noise cancels out.
#include "GroupFilterBox.h"
#include "PaletteWidget.h"
#include "QtPalette.h"
#include "QtText.h"
#include <zrparameter/testing/OwningCollection.h>
#include <zrparameter/testing/TestGroupCollection.h>

#include <zrparameter/ZrParameters.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 11;
constexpr short kTenth = 0; // the index of the group "tenth"
const QString kPattern = QStringLiteral("p12");

// Each row's name and group converted once, read in place by the proxy.
class PlainModel : public QAbstractTableModel {
public:
    enum Column : int { kName, kExpression, kValue, kGroups, kColumns };
    struct Row {
        ZrParameter* parameter;
        QString name;
        bool inTenth;
    };

    void fill(const ZrArray<ZrParameter*>& parameters) {
        beginResetModel();
        mRows.clear();
        mRows.reserve(static_cast<std::size_t>(parameters.length()));
        for (ZrParameter* parameter : parameters)
            mRows.push_back({parameter, toQString(parameter->getName()),
                             parameter->groupNameIndexes().contains(kTenth)});
        endResetModel();
    }
    void clear() {
        beginResetModel();
        mRows.clear();
        endResetModel();
    }
    const Row& row(int at) const { return mRows[static_cast<std::size_t>(at)]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(mRows.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole)
            return QVariant();
        const Row& shown = row(index.row());
        switch (index.column()) {
        case kName:
            return shown.name;
        case kExpression:
            return toQString(shown.parameter->getExpression());
        case kValue: {
            ZrString text;
            shown.parameter->getValueString(text);
            return toQString(text);
        }
        default:
            return shown.inTenth ? QStringLiteral("tenth") : QString();
        }
    }

private:
    std::vector<Row> mRows;
};

// Rows whose name contains the pattern, in any case, and that are in the
// group when asked to; a change of either filters every row again.
class PlainFilter : public QSortFilterProxyModel {
public:
    explicit PlainFilter(PlainModel* model) : mpModel(model) { setSourceModel(model); }
    void setPattern(const QString& pattern) {
        beginResetModel();
        mPattern = pattern;
        endResetModel();
    }
    void setTenthOnly(bool only) {
        beginResetModel();
        mTenthOnly = only;
        endResetModel();
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex&) const override {
        const PlainModel::Row& row = mpModel->row(sourceRow);
        return (!mTenthOnly || row.inTenth) &&
               (mPattern.isEmpty() || row.name.contains(mPattern, Qt::CaseInsensitive));
    }

private:
    PlainModel* mpModel;
    QString mPattern;
    bool mTenthOnly = false;
};

// The plain model under its proxy, shown.
class PlainTable {
public:
    PlainTable() {
        view.setModel(&proxy);
        view.resize(900, 600);
        view.show();
    }

    PlainModel model;
    PlainFilter proxy{&model};
    QTableView view;
};

// `count` parameters p0, p1, ..., every tenth in the group "tenth", and the
// palette installed and shown beside the plain table.
class Scene {
public:
    explicit Scene(int count) {
        ZrApParameterManagerESW::instance()->setHost(&palette);
        manager().ShowESW(true, false);
        palette.dock()->resize(900, 600);
        groups.setGroups({L"tenth"});
        manager().registerParameterGroupCollection(&groups);
        for (int i = 0; i < count; ++i) {
            ZrParameter* parameter = collection.add(std::to_wstring(i).insert(0, L"p").c_str());
            if (i % 10 == 0)
                parameter->addToGroup(kTenth);
        }
        QApplication::processEvents();
    }
    ~Scene() {
        manager().unRegisterCollection(&collection);
        manager().unregisterParameterGroupCollection(&groups);
        ZrParameterManager::destroy();
        ZrApParameterManagerESW::instance()->setHost(nullptr);
    }

    ZrParameterManager& manager() { return ZrParameterManager::getInstance(); }
    void registerCollection() { manager().registerCollection(&collection, images); }

    ZrTest::OwningCollection collection{L"bench"};
    ZrTest::TestGroupCollection groups;
    CImageList images;
    QtPalette palette;
    PlainTable plain;
};

using Body = std::function<void()>;

// A timed body and what puts things back afterwards, untimed.
struct Side {
    Body body;
    Body after = [] {};
};

struct Case {
    const char* name;
    double aim;
    Side palette;
    Side plain;
};

double seconds(const Side& side) {
    const auto start = std::chrono::steady_clock::now();
    side.body();
    const double taken =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    side.after();
    return taken;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void measure(const Case& c, int count) {
    seconds(c.palette);
    seconds(c.plain);
    std::vector<double> palette;
    std::vector<double> plain;
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        palette.push_back(seconds(c.palette));
        plain.push_back(seconds(c.plain));
        ratios.push_back(palette.back() / plain.back());
    }
    const double ratio = median(ratios);
    std::printf("%7d parameters  %-8s palette %8.2f ms  plain %8.2f ms  palette/plain %.2f "
                "(aim %.1f%s)\n",
                count, c.name, median(palette) * 1e3, median(plain) * 1e3, ratio, c.aim,
                ratio <= c.aim ? "" : ", missed");
}

// Lets the event loop run once: the repaints and the row count.
void settle() {
    QApplication::processEvents();
}

void measure(int count) {
    Scene scene(count);
    const Case registering{"register",
                           2.0,
                           {[&] {
                                scene.registerCollection();
                                scene.manager().setActiveCollection(&scene.collection);
                                settle();
                            },
                            [&] {
                                scene.manager().unRegisterCollection(&scene.collection);
                                settle();
                            }},
                           {[&] {
                                scene.plain.model.fill(scene.collection.getParameters());
                                settle();
                            },
                            [&] {
                                scene.plain.model.clear();
                                settle();
                            }}};
    measure(registering, count);

    scene.registerCollection();
    scene.manager().setActiveCollection(&scene.collection);
    scene.plain.model.fill(scene.collection.getParameters());
    settle();
    QLineEdit* search = scene.palette.widget()->searchField();
    PlainFilter& proxy = scene.plain.proxy;
    const Case searching{"search",
                         1.5,
                         {[&] {
                             search->setText(kPattern);
                             settle();
                             search->clear();
                             settle();
                         }},
                         {[&] {
                             proxy.setPattern(kPattern);
                             settle();
                             proxy.setPattern(QString());
                             settle();
                         }}};
    measure(searching, count);

    GroupFilterBox* box = scene.palette.widget()->groupBox();
    const Case filtering{"filter",
                         1.5,
                         {[&] {
                             box->setCurrentIndex(1);
                             settle();
                             box->setCurrentIndex(0);
                             settle();
                         }},
                         {[&] {
                             proxy.setTenthOnly(true);
                             settle();
                             proxy.setTenthOnly(false);
                             settle();
                         }}};
    measure(filtering, count);
}

} // namespace

// The palette needs an application; without a display it draws offscreen.
// Counts of parameters may be given; 10,000 and 100,000 otherwise.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {10000, 100000};
    for (int count : counts)
        measure(count);
    return 0;
}
