// qt_palette.cpp - benchmarks of the Qt palette shown on the offscreen platform.
//
// A rename must cost about the same among 100,000 parameters as among 10: one
// row is updated, not the table. Registering a collection with the palette
// shown, adding parameters to the shown collection one by one, and typing and
// clearing a search must grow linearly with the number of parameters. Each
// measured step includes the repaint that it causes (the event loop runs once
// after it).
#include "PaletteWidget.h"
#include "QtPalette.h"
#include <zrparameter/testing/AcceptingParameter.h>

#include <zrparameter/ZrParameters.h>

#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class BenchCollection : public ZrParameterCollection {
public:
    BenchCollection() : ZrParameterCollection(L"bench") {}
    Zrk::ErrorStatus createParameterInternal(ZrParameter*& parameter) override {
        parameter = nullptr;
        return Zrk::statusNotImplemented;
    }
    Zrk::ErrorStatus deleteParametersInternal(const ZrArray<ZrParameter*>&) override {
        return Zrk::statusOk;
    }
};

// Parameters named p0, p1, ..., not yet in a collection.
std::vector<std::unique_ptr<ZrTest::AcceptingParameter>> makeParameters(int count) {
    std::vector<std::unique_ptr<ZrTest::AcceptingParameter>> parameters;
    for (int i = 0; i < count; ++i) {
        parameters.push_back(std::make_unique<ZrTest::AcceptingParameter>());
        parameters.back()->setName(ZrString::fromUtf8(std::string("p").append(std::to_string(i))));
    }
    return parameters;
}

// The palette installed and shown, with a manager that knows it.
class ShownPalette {
public:
    ShownPalette() {
        ZrApParameterManagerESW::instance()->setHost(&palette);
        ZrParameterManager::getInstance().ShowESW(true, false);
        palette.dock()->resize(900, 600);
        QApplication::processEvents();
    }
    ~ShownPalette() {
        ZrParameterManager::destroy();
        ZrApParameterManagerESW::instance()->setHost(nullptr);
    }
    ZrParameterManager& manager() { return ZrParameterManager::getInstance(); }

    QtPalette palette;
};

void BM_RenameInShownCollection(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto parameters = makeParameters(count);
    BenchCollection collection;
    for (auto& parameter : parameters)
        collection.addParameter(parameter.get());
    ShownPalette shown;
    CImageList images;
    shown.manager().registerCollection(&collection, images);
    shown.manager().setActiveCollection(&collection);
    QApplication::processEvents();

    // A row the view shows, so that its repaint is part of the cost.
    ZrTest::AcceptingParameter* renamed =
        parameters[static_cast<std::size_t>(std::min(count - 1, 3))].get();
    const ZrString names[2] = {L"first", L"second"};
    int turn = 0;
    for (auto _ : state) {
        renamed->setName(names[turn ^= 1]);
        QApplication::processEvents();
    }
    shown.manager().unRegisterCollection(&collection);
}
BENCHMARK(BM_RenameInShownCollection)->Arg(10)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_RegisterWithPaletteShown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto parameters = makeParameters(count);
    BenchCollection collection;
    for (auto& parameter : parameters)
        collection.addParameter(parameter.get());
    ShownPalette shown;
    CImageList images;
    for (auto _ : state) {
        shown.manager().registerCollection(&collection, images);
        shown.manager().setActiveCollection(&collection);
        QApplication::processEvents();
        state.PauseTiming();
        shown.manager().unRegisterCollection(&collection);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_RegisterWithPaletteShown)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_AddToShownCollection(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto parameters = makeParameters(count);
    ShownPalette shown;
    CImageList images;
    for (auto _ : state) {
        state.PauseTiming();
        BenchCollection collection;
        shown.manager().registerCollection(&collection, images);
        shown.manager().setActiveCollection(&collection);
        QApplication::processEvents();
        state.ResumeTiming();
        for (auto& parameter : parameters)
            collection.addParameter(parameter.get());
        QApplication::processEvents();
        state.PauseTiming();
        shown.manager().unRegisterCollection(&collection);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_AddToShownCollection)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Typing a search pattern and clearing it again: each filters every row once.
void BM_SearchInShownCollection(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto parameters = makeParameters(count);
    BenchCollection collection;
    for (auto& parameter : parameters)
        collection.addParameter(parameter.get());
    ShownPalette shown;
    CImageList images;
    shown.manager().registerCollection(&collection, images);
    shown.manager().setActiveCollection(&collection);
    QApplication::processEvents();
    QLineEdit* search = shown.palette.widget()->searchField();
    for (auto _ : state) {
        search->setText(QStringLiteral("p12"));
        QApplication::processEvents();
        search->clear();
        QApplication::processEvents();
    }
    shown.manager().unRegisterCollection(&collection);
    state.SetComplexityN(count);
}
BENCHMARK(BM_SearchInShownCollection)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

// The palette needs an application; without a display it draws offscreen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
