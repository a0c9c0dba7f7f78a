// reactor_ratios.cpp - the change notification of setName and setExpression against the
// floor and two signal libraries.
//
// The floor (reactor_floor.h) is what the change protocol must do at least. Each
// case runs in interleaved rounds, after one warm-up round, and reports the median
// of its time divided by the floor's time of the same round, so that the machine's
// noise cancels out. boost.signals2 and libsigc++ 3 take part when they were found
// at configure time; they do the same "nothing changed?" test and hooks. The
// argument "brief" runs a few short rounds that only show the benchmark still works.
#include "reactor_floor.h"

#include <zrparameter/model/ZrParameterReactor.h>
#include <zrparameter/testing/AcceptingParameter.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifdef ZR_BENCH_SIGNALS2
#include <boost/signals2/signal.hpp>
#endif
#ifdef ZR_BENCH_SIGC
#include <sigc++/sigc++.h>
#endif

namespace {

// How much each case measures: the full run, or a brief one.
struct Extent {
    int changesPerSample;
    int rounds;
};

// The two names a change switches between: equal lengths, so the "nothing
// changed?" test has to look at the characters.
const ZrString& nameOf(int i) {
    static const ZrString names[2] = {L"length_a", L"length_b"};
    return names[i & 1];
}

volatile int gHeard = 0;

class CountingReactor : public ZrParameterReactor {
public:
    void nameToBeChanged(ZrParameter*, const ZrString&) override { gHeard = gHeard + 1; }
    void nameChanged(ZrParameter*, const ZrString&) override { gHeard = gHeard + 1; }
    void expressionToBeChanged(ZrParameter*, const ZrString&) override { gHeard = gHeard + 1; }
    void expressionChanged(ZrParameter*, const ZrString&) override { gHeard = gHeard + 1; }
};

// The floor's listener and object: the same work, none of the protocol's bookkeeping.
class CountingListener : public FloorListener {
public:
    void toBeChanged(const ZrString&) override { gHeard = gHeard + 1; }
    void changed(const ZrString&) override { gHeard = gHeard + 1; }
};

class AcceptingObject : public FloorObject {
public:
    Zrk::ErrorStatus validate(const ZrString&, ZrString&) override { return Zrk::statusOk; }
    void store(const ZrString& name) override { mName = name; }
};

// A timed body: runs Extent::changesPerSample changes.
using Body = std::function<void()>;

struct Case {
    const char* name;
    Body body;
    std::vector<double> ratios;
    bool protocol; // one of the framework's setters, else a signal library
};

double seconds(const Body& body) {
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A setter of the change protocol: setName or setExpression.
using Setter = Zrk::ErrorStatus (ZrParameter::*)(const ZrString&);

// `set` on a parameter with `count` reactors.
Body parameterCase(const Extent& extent, int count, Setter set) {
    auto parameter = std::make_shared<ZrTest::AcceptingParameter>();
    auto reactors = std::make_shared<std::vector<CountingReactor>>(count);
    for (CountingReactor& reactor : *reactors)
        parameter->addReactor(&reactor);
    return [changes = extent.changesPerSample, parameter, reactors, set] {
        for (int i = 0; i < changes; ++i)
            (parameter.get()->*set)(nameOf(i));
    };
}

Body floorCase(const Extent& extent, int count) {
    auto object = std::make_shared<AcceptingObject>();
    auto listeners = std::make_shared<std::vector<CountingListener>>(count);
    for (CountingListener& listener : *listeners)
        object->listeners.push_back(&listener);
    return [changes = extent.changesPerSample, object, listeners] {
        for (int i = 0; i < changes; ++i)
            object->setName(nameOf(i));
    };
}

#ifdef ZR_BENCH_SIGNALS2
Body signals2Case(const Extent& extent, int count) {
    struct Subject : AcceptingObject {
        boost::signals2::signal<void(const ZrString&)> toBeChanged, changed;
    };
    auto subject = std::make_shared<Subject>();
    auto listeners = std::make_shared<std::vector<CountingListener>>(count);
    for (CountingListener& listener : *listeners) {
        subject->toBeChanged.connect([&listener](const ZrString& n) { listener.toBeChanged(n); });
        subject->changed.connect([&listener](const ZrString& n) { listener.changed(n); });
    }
    return [changes = extent.changesPerSample, subject, listeners] {
        for (int i = 0; i < changes; ++i) {
            const ZrString& name = nameOf(i);
            if (name == subject->name())
                continue;
            subject->toBeChanged(name);
            ZrString message;
            if (subject->validate(name, message) != Zrk::statusOk)
                continue;
            subject->store(name);
            subject->changed(name);
        }
    };
}
#endif

#ifdef ZR_BENCH_SIGC
Body sigcCase(const Extent& extent, int count) {
    struct Subject : AcceptingObject {
        sigc::signal<void(const ZrString&)> toBeChanged, changed;
    };
    auto subject = std::make_shared<Subject>();
    auto listeners = std::make_shared<std::vector<CountingListener>>(count);
    for (CountingListener& listener : *listeners) {
        subject->toBeChanged.connect(sigc::mem_fun(listener, &CountingListener::toBeChanged));
        subject->changed.connect(sigc::mem_fun(listener, &CountingListener::changed));
    }
    return [changes = extent.changesPerSample, subject, listeners] {
        for (int i = 0; i < changes; ++i) {
            const ZrString& name = nameOf(i);
            if (name == subject->name())
                continue;
            subject->toBeChanged.emit(name);
            ZrString message;
            if (subject->validate(name, message) != Zrk::statusOk)
                continue;
            subject->store(name);
            subject->changed.emit(name);
        }
    };
}
#endif

void measure(const Extent& extent, int count) {
    const Body floor = floorCase(extent, count);
    std::vector<Case> cases;
    cases.push_back({"setName", parameterCase(extent, count, &ZrParameter::setName), {}, true});
    cases.push_back(
        {"setExpression", parameterCase(extent, count, &ZrParameter::setExpression), {}, true});
#ifdef ZR_BENCH_SIGNALS2
    cases.push_back({"boost.signals2", signals2Case(extent, count), {}, false});
#endif
#ifdef ZR_BENCH_SIGC
    cases.push_back({"libsigc++ 3", sigcCase(extent, count), {}, false});
#endif
    seconds(floor);
    for (const Case& c : cases)
        seconds(c.body);
    std::vector<double> floorTimes;
    for (int round = 0; round < extent.rounds; ++round) {
        const double floorTime = seconds(floor);
        floorTimes.push_back(floorTime);
        for (Case& c : cases)
            c.ratios.push_back(seconds(c.body) / floorTime);
    }
    std::printf("%3d reactors: floor %6.1f ns/change", count,
                median(floorTimes) * 1e9 / extent.changesPerSample);
    for (const Case& c : cases)
        std::printf("  %s/floor %.2f", c.name, median(c.ratios));
    for (const Case& setter : cases)
        for (const Case& library : cases)
            if (setter.protocol && !library.protocol)
                std::printf("  %s/%s %.2f", setter.name, library.name,
                            median(setter.ratios) / median(library.ratios));
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    const bool brief = argc > 1 && std::string(argv[1]) == "brief";
    const Extent extent = brief ? Extent{500, 3} : Extent{20000, 31};
    for (int count : {0, 1, 8, 64})
        measure(extent, count);
    return 0;
}
