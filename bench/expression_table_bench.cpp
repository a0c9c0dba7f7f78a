// expression_table_bench.cpp - a change at the root of a chain and of a wide fan,
// through the expression table, beside a plain topological pass over the same
// pre-parsed trees.
//
// Table*: the root's expression changes through setExpression, so the table
// checks it, computes every value that depends on it in dependency order and
// tells each changed parameter. Plain*: the same trees, dependencies held as
// indexes, one pass of Kahn's algorithm and an evaluation each, nothing told.
// ns_per_parameter must stay flat from a thousand to a million parameters
// (linear, once the data no longer fits the caches), and Table* should stay
// within 3x of Plain* at each size.
#include <zrparameter/testing/AcceptingExpressionParameter.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using BenchCell = ZrTest::AcceptingExpressionParameter;

std::wstring name(int k) {
    return L"p" + std::to_wstring(k);
}

// Parameter k's expression: a chain uses the one before, a fan uses the root.
std::wstring expressionOf(int k, bool fan) {
    if (k == 0)
        return L"1";
    return fan ? name(0) + L" * " + std::to_wstring(k) : name(k - 1) + L" + 1";
}

struct Sheet {
    Sheet(int size, bool fan) {
        cells.reserve(static_cast<std::size_t>(size));
        for (int k = 0; k < size; ++k) {
            cells.push_back(std::make_unique<BenchCell>(table));
            cells.back()->setName(name(k).c_str());
            cells.back()->setExpression(expressionOf(k, fan).c_str());
        }
    }
    ZrExpressionTable table;
    std::vector<std::unique_ptr<BenchCell>> cells;
};

// The same trees with their dependencies as indexes, and the plain pass.
struct Plain {
    Plain(int size, bool fan)
        : trees(static_cast<std::size_t>(size)), uses(trees.size()), referrers(trees.size()),
          values(trees.size()) {
        for (int k = 0; k < size; ++k) {
            trees[k] = ZrExpression::parse(expressionOf(k, fan).c_str());
            if (k > 0) {
                const int used = fan ? 0 : k - 1;
                uses[k].push_back(used);
                referrers[used].push_back(k);
            }
        }
    }

    void change(const wchar_t* rootExpression) {
        trees[0] = ZrExpression::parse(rootExpression);
        std::vector<int> waiting(trees.size());
        for (std::size_t k = 0; k < trees.size(); ++k)
            waiting[k] = static_cast<int>(uses[k].size());
        std::vector<int> order{0};
        order.reserve(trees.size());
        std::vector<double> scratch;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const auto k = static_cast<std::size_t>(order[i]);
            scratch.clear();
            for (int used : uses[k])
                scratch.push_back(values[static_cast<std::size_t>(used)]);
            trees[k].evaluate(scratch.data(), values[k]);
            for (int referrer : referrers[k])
                if (--waiting[static_cast<std::size_t>(referrer)] == 0)
                    order.push_back(referrer);
        }
    }

    std::vector<ZrExpression> trees;
    std::vector<std::vector<int>> uses;
    std::vector<std::vector<int>> referrers;
    std::vector<double> values;
};

void perParameter(benchmark::State& state) {
    state.counters["ns_per_parameter"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void tableChange(benchmark::State& state, bool fan) {
    Sheet sheet(static_cast<int>(state.range(0)), fan);
    bool odd = false;
    for (auto _ : state) {
        sheet.cells.front()->setExpression((odd = !odd) ? L"2" : L"1");
        double last = 0.0;
        sheet.table.value(sheet.cells.back().get(), last);
        benchmark::DoNotOptimize(last);
    }
    perParameter(state);
}

void plainChange(benchmark::State& state, bool fan) {
    Plain plain(static_cast<int>(state.range(0)), fan);
    bool odd = false;
    for (auto _ : state) {
        plain.change((odd = !odd) ? L"2" : L"1");
        benchmark::DoNotOptimize(plain.values.back());
    }
    perParameter(state);
}

void BM_TableChain(benchmark::State& state) {
    tableChange(state, false);
}
void BM_PlainChain(benchmark::State& state) {
    plainChange(state, false);
}
void BM_TableFan(benchmark::State& state) {
    tableChange(state, true);
}
void BM_PlainFan(benchmark::State& state) {
    plainChange(state, true);
}

// Building a fan adds every parameter to the root's referrers: the cost per
// parameter must not grow with the fan.
void BM_BuildFan(benchmark::State& state) {
    for (auto _ : state) {
        Sheet sheet(static_cast<int>(state.range(0)), true);
        benchmark::DoNotOptimize(sheet.cells.back().get());
    }
    perParameter(state);
}
BENCHMARK(BM_BuildFan)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

void sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_TableChain)->Apply(sizes);
BENCHMARK(BM_PlainChain)->Apply(sizes);
BENCHMARK(BM_TableFan)->Apply(sizes);
BENCHMARK(BM_PlainFan)->Apply(sizes);

} // namespace
