// ZrExpressionTable.cpp - the expressions, references and values of one collection.
//
// Each parameter has an entry: its name, its parsed expression, for each name
// the expression uses the entry that holds it, and its value or the reason it
// has none. Who refers to a name is kept in one list per name, which the
// entry holding the name points to, so that a change walks its dependents
// without looking anything up. A change marks the entries it affects, counts
// for each how many of the entries it uses are affected too, and computes them
// in that order (Kahn's algorithm); what is left over lies in or behind a loop.
#include <zrparameter/expressions/ZrExpressionTable.h>

#include <zrparameter/model/ZrParameter.h>
#include <zrparameter/platform/ZrHostApi.h>

#include "expressions/ZrExpressionCode.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

std::wstring key(const ZrString& text) {
    return std::wstring(text.kwszPtr(), static_cast<std::size_t>(text.length()));
}

std::wstring quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

// The parse error as the user reads it: the message and the character, counted from 1.
std::wstring parseError(const ZrExpression& expression) {
    const ZrExpressionError& error = expression.error();
    return key(error.message) + L" (character " + ZrExpressionCode::decimal(error.position + 1) +
           L")";
}

bool hasControlCharacter(const std::wstring& text) {
    return std::any_of(text.begin(), text.end(),
                       [](wchar_t c) { return c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0); });
}

enum class Reason : std::uint8_t { None, NotParsed, UnknownName, NoValue, Loop, Fault };

} // namespace

class ZrExpressionTable::Store {
public:
    explicit Store(ZrLengthUnit baseUnit) : mBaseUnit(baseUnit) {}

    struct Entry;
    // One entry's reference to a name: the entry, and which of its names it is.
    struct Link {
        Entry* entry;
        std::size_t slot;
    };
    using Referrers = std::vector<Link>;
    using EntrySet = std::unordered_set<const Entry*, ZrExpressionCode::PointerHash>;

    struct Entry {
        ZrParameter* parameter = nullptr;
        std::uint64_t serial = 0;
        std::wstring name; // the name the table knows; it holds it unless another did first
        ZrExpression expression;
        std::vector<Entry*> uses;           // per name of the expression: its holder
        std::vector<Referrers*> lists;      // per name: the list of who refers to it
        std::vector<std::size_t> positions; // per name: this entry's place in that list
        Referrers* referrers = nullptr;     // who refers to `name`, while it holds it
        double value = 0.0;
        Reason reason = Reason::NotParsed;
        int reasonName = -1; // the name that UnknownName and NoValue are about
        ZrExpressionFault fault = ZrExpressionFault::kNone;
        std::uint64_t mark = 0; // the pass that last reached this entry
        int waiting = 0;        // the affected entries it uses that are not computed yet
    };

    // A change of one value, to be told once the pass is over.
    struct Changed {
        ZrParameter* parameter;
        std::uint64_t serial;
    };

    // A rename whose rewritten expressions are being checked: names resolve as if
    // it had happened.
    struct PendingRename {
        Entry* entry = nullptr;
        std::wstring oldName;
        std::wstring newName;
    };

    ZrLengthUnit mBaseUnit;
    std::unordered_map<const ZrParameter*, Entry, ZrExpressionCode::PointerHash> mEntries;
    std::unordered_map<std::wstring, Entry*, ZrExpressionCode::TextHash> mHolders;
    std::unordered_map<std::wstring, Referrers, ZrExpressionCode::TextHash> mReferrers;
    std::uint64_t mSerial = 0;
    std::uint64_t mPass = 0;
    std::uint64_t mRemovals = 0; // entries removed so far
    int mBatch = 0;
    std::vector<Entry*> mPendingRoots;
    std::vector<double> mScratch;
    PendingRename mRename;
    // The tree validateExpression() made, for expressionStored() to take.
    const ZrParameter* mpValidated = nullptr;
    ZrExpression mValidated;

    Entry* find(const ZrParameter* parameter) {
        auto it = mEntries.find(parameter);
        return it == mEntries.end() ? nullptr : &it->second;
    }
    const Entry* find(const ZrParameter* parameter) const {
        auto it = mEntries.find(parameter);
        return it == mEntries.end() ? nullptr : &it->second;
    }

    Entry* holder(const std::wstring& name) const {
        if (mRename.entry) {
            if (name == mRename.newName)
                return mRename.entry;
            if (name == mRename.oldName)
                return nullptr;
        }
        auto it = mHolders.find(name);
        return it == mHolders.end() ? nullptr : it->second;
    }

    const std::wstring& nameOf(const Entry& entry) const {
        return &entry == mRename.entry ? mRename.newName : entry.name;
    }

    // Calls `visit` for each entry that refers to `entry`'s name, with a pending
    // rename counted as done.
    template <typename Visit> void forEachReferrer(const Entry& entry, Visit&& visit) const {
        if (entry.referrers)
            for (const Link& link : *entry.referrers)
                visit(*link.entry);
        if (&entry == mRename.entry) {
            auto it = mReferrers.find(mRename.newName);
            if (it != mReferrers.end())
                for (const Link& link : it->second)
                    visit(*link.entry);
        }
    }

    // --- keeping names and references -------------------------------------

    Entry& track(ZrParameter* parameter, std::vector<Entry*>& roots) {
        auto [it, added] = mEntries.try_emplace(parameter);
        Entry& entry = it->second;
        if (!added)
            return entry;
        entry.parameter = parameter;
        entry.serial = ++mSerial;
        claim(entry, key(parameter->getName()), roots);
        setExpression(entry, ZrExpression::parse(parameter->getExpression(), mBaseUnit));
        roots.push_back(&entry);
        return entry;
    }

    // `entry` takes `name`, unless another entry holds it; the entries that refer to
    // it now use `entry`.
    void claim(Entry& entry, std::wstring name, std::vector<Entry*>& roots) {
        entry.name = std::move(name);
        if (entry.name.empty() || mHolders.count(entry.name))
            return;
        Referrers& referrers = mReferrers[entry.name];
        mHolders.emplace(entry.name, &entry);
        entry.referrers = &referrers;
        resolve(referrers, &entry, roots);
    }

    // `entry` gives up its name; the entries that referred to it lose their value.
    void release(Entry& entry, std::vector<Entry*>& roots) {
        if (!entry.referrers)
            return;
        mHolders.erase(entry.name);
        resolve(*entry.referrers, nullptr, roots);
        entry.referrers = nullptr;
        prune(entry.name);
    }

    void resolve(Referrers& referrers, Entry* holder, std::vector<Entry*>& roots) {
        for (const Link& link : referrers) {
            link.entry->uses[link.slot] = holder;
            roots.push_back(link.entry);
        }
    }

    // Forgets the list of `name` when nobody refers to it and nobody holds it.
    void prune(const std::wstring& name) {
        auto it = mReferrers.find(name);
        if (it != mReferrers.end() && it->second.empty() && !mHolders.count(name))
            mReferrers.erase(it);
    }

    // Replaces the expression and its links. Whatever may fail to allocate is done
    // before anything changes, so that a failure leaves the entry as it was.
    void setExpression(Entry& entry, ZrExpression expression) {
        const auto count = static_cast<std::size_t>(expression.nameCount());
        std::vector<Entry*> uses(count, nullptr);
        std::vector<Referrers*> lists(count, nullptr);
        std::vector<std::size_t> positions(count, 0);
        for (std::size_t i = 0; i < count; ++i) {
            const std::wstring name = key(expression.name(static_cast<int>(i)));
            lists[i] = &mReferrers[name];
            Referrers& list = *lists[i];
            if (list.size() == list.capacity()) // room for one more, growing geometrically
                list.reserve(2 * list.size() + 4);
            auto holder = mHolders.find(name);
            uses[i] = holder == mHolders.end() ? nullptr : holder->second;
        }
        unlink(entry);
        for (std::size_t i = 0; i < count; ++i) {
            positions[i] = lists[i]->size();
            lists[i]->push_back(Link{&entry, i}); // within the capacity reserved above
        }
        ZrExpression old = std::exchange(entry.expression, std::move(expression));
        entry.uses.swap(uses);
        entry.lists.swap(lists);
        entry.positions.swap(positions);
        for (int i = 0; i < old.nameCount(); ++i)
            prune(key(old.name(i)));
    }

    // Takes `entry` off the lists of the names it refers to; a list keeps its order
    // but for the entry that moves into the place.
    void unlink(Entry& entry) {
        for (std::size_t i = 0; i < entry.lists.size(); ++i) {
            Referrers& list = *entry.lists[i];
            const std::size_t at = entry.positions[i];
            list[at] = list.back();
            list[at].entry->positions[list[at].slot] = at;
            list.pop_back();
        }
        entry.lists.clear();
        entry.positions.clear();
    }

    // --- computing values ---------------------------------------------------

    // Entries whose values are to be computed again by the next flush().
    void schedule(const std::vector<Entry*>& roots) {
        mPendingRoots.insert(mPendingRoots.end(), roots.begin(), roots.end());
    }

    // Computes the values that depend on the scheduled entries and tells the
    // parameters whose value changed; nothing while a batch is open.
    void flush() {
        if (mBatch > 0)
            return;
        std::vector<Entry*> pending;
        pending.swap(mPendingRoots);
        const std::vector<Changed> changed = compute(pending);
        const std::uint64_t removals = mRemovals;
        for (const Changed& change : changed) {
            // A reactor may have removed (and deleted) a parameter still to be told.
            if (mRemovals != removals) {
                const Entry* entry = find(change.parameter);
                if (!entry || entry->serial != change.serial)
                    continue;
            }
            change.parameter->notifyParameterModified();
        }
    }

    std::vector<Changed> compute(const std::vector<Entry*>& roots) {
        const std::uint64_t pass = ++mPass;
        // Reach what depends on the roots. Each use of an affected entry by another
        // is one step of this walk, so the walk also counts what each one waits for.
        std::vector<Entry*> affected;
        const auto reach = [&](Entry& entry) {
            if (entry.mark != pass) {
                entry.mark = pass;
                entry.waiting = 0;
                affected.push_back(&entry);
            }
        };
        for (Entry* root : roots)
            reach(*root);
        const std::size_t rootCount = affected.size();
        std::size_t widest = 0;
        for (std::size_t i = 0; i < affected.size(); ++i) {
            const Entry& entry = *affected[i];
            widest = std::max(widest, entry.uses.size());
            if (entry.referrers)
                for (const Link& link : *entry.referrers) {
                    reach(*link.entry);
                    ++link.entry->waiting;
                }
        }
        // Only a root can wait for nothing: the others were reached through a use.
        std::vector<Entry*> order;
        order.reserve(affected.size());
        for (std::size_t i = 0; i < rootCount; ++i)
            if (affected[i]->waiting == 0)
                order.push_back(affected[i]);
        if (mScratch.size() < widest)
            mScratch.resize(widest);
        std::vector<Changed> changed;
        changed.reserve(affected.size());

        for (std::size_t i = 0; i < order.size(); ++i) {
            Entry& entry = *order[i];
            if (evaluate(entry))
                changed.push_back(Changed{entry.parameter, entry.serial});
            if (entry.referrers)
                for (const Link& link : *entry.referrers)
                    if (--link.entry->waiting == 0)
                        order.push_back(link.entry);
        }
        // What never became ready waits for itself: it lies in a loop or uses one.
        if (order.size() < affected.size())
            for (Entry* entry : affected)
                if (entry->waiting > 0 &&
                    settle(*entry, Reason::Loop, -1, ZrExpressionFault::kNone))
                    changed.push_back(Changed{entry->parameter, entry->serial});
        return changed;
    }

    // Computes `entry` from the entries it uses; true when its value or its reason
    // for having none changed.
    bool evaluate(Entry& entry) {
        if (!entry.expression.isValid())
            return settle(entry, Reason::NotParsed, -1, ZrExpressionFault::kNone);
        for (std::size_t i = 0; i < entry.uses.size(); ++i) {
            const Entry* used = entry.uses[i];
            if (!used)
                return settle(entry, Reason::UnknownName, static_cast<int>(i),
                              ZrExpressionFault::kNone);
            if (used->reason != Reason::None)
                return settle(entry, Reason::NoValue, static_cast<int>(i),
                              ZrExpressionFault::kNone);
            mScratch[i] = used->value;
        }
        double value = 0.0;
        const ZrExpressionFault fault = entry.expression.evaluate(mScratch.data(), value);
        if (fault != ZrExpressionFault::kNone)
            return settle(entry, Reason::Fault, -1, fault);
        const bool changed = entry.reason != Reason::None || entry.value != value;
        entry.reason = Reason::None;
        entry.reasonName = -1;
        entry.fault = ZrExpressionFault::kNone;
        entry.value = value;
        return changed;
    }

    static bool settle(Entry& entry, Reason reason, int name, ZrExpressionFault fault) {
        const bool changed =
            entry.reason != reason || entry.reasonName != name || entry.fault != fault;
        entry.reason = reason;
        entry.reasonName = name;
        entry.fault = fault;
        entry.value = 0.0;
        return changed;
    }

    // --- checks ---------------------------------------------------------------

    // The loop that `entry` would close by referring to `targets`, as
    // "a → b → a"; empty when there is none. A breadth-first walk of who refers
    // to `entry`, directly or not.
    std::wstring loopThrough(const Entry& entry, const std::vector<const Entry*>& targets) const {
        if (std::find(targets.begin(), targets.end(), &entry) != targets.end())
            return nameOf(entry) + L" \u2192 " + nameOf(entry);
        const EntrySet wanted(targets.begin(), targets.end());
        std::vector<std::pair<const Entry*, std::size_t>> reached{{&entry, 0}};
        EntrySet seen{&entry};
        for (std::size_t i = 0; i < reached.size(); ++i) {
            const Entry* found = nullptr;
            forEachReferrer(*reached[i].first, [&](const Entry& referrer) {
                if (!found && seen.insert(&referrer).second) {
                    reached.emplace_back(&referrer, i);
                    if (wanted.count(&referrer))
                        found = &referrer;
                }
            });
            if (found) {
                std::wstring path = nameOf(entry);
                for (std::size_t at = reached.size() - 1; at != 0; at = reached[at].second)
                    path += L" \u2192 " + nameOf(*reached[at].first);
                return path + L" \u2192 " + nameOf(entry);
            }
        }
        return std::wstring();
    }

    std::wstring loopPath(const Entry& start) const {
        EntrySet seen;
        std::wstring path;
        const Entry* at = &start;
        while (at && seen.insert(at).second) {
            path += (path.empty() ? L"" : L" \u2192 ") + at->name;
            const Entry* next = nullptr;
            for (const Entry* used : at->uses)
                if (used && used->reason == Reason::Loop) {
                    next = used;
                    break;
                }
            at = next;
        }
        if (at)
            path += L" \u2192 " + at->name;
        return path;
    }

    std::wstring reasonText(const Entry& entry) const {
        switch (entry.reason) {
        case Reason::None:
            return std::wstring();
        case Reason::NotParsed:
            return parseError(entry.expression);
        case Reason::UnknownName:
            return L"no parameter is named " + quoted(key(entry.expression.name(entry.reasonName)));
        case Reason::NoValue:
            return quoted(key(entry.expression.name(entry.reasonName))) + L" has no value";
        case Reason::Loop:
            return L"loop: " + loopPath(entry);
        case Reason::Fault:
            return key(ZrExpressionFaultText(entry.fault));
        }
        return std::wstring();
    }

    Zrk::ErrorStatus checkExpression(const Entry* entry, const ZrExpression& expression,
                                     std::wstring& message) const {
        const std::wstring text = quoted(key(expression.text()));
        if (!expression.isValid()) {
            message = text + L" does not parse: " + parseError(expression) + L".";
            return Zrk::statusInvalidInput;
        }
        std::vector<const Entry*> used;
        bool computable = true;
        for (int i = 0; i < expression.nameCount(); ++i) {
            const Entry* found = holder(key(expression.name(i)));
            if (!found) {
                message = L"There is no parameter " + quoted(key(expression.name(i))) + L".";
                return Zrk::statusInvalidInput;
            }
            used.push_back(found);
            computable = computable && found->reason == Reason::None;
        }
        if (entry && !used.empty()) {
            const std::wstring loop = loopThrough(*entry, used);
            if (!loop.empty()) {
                message = text + L" would make a loop: " + loop + L".";
                return Zrk::statusInvalidInput;
            }
        }
        // A name without a value is the other parameter's fault, not this text's.
        if (!computable)
            return Zrk::statusOk;
        std::vector<double> values;
        for (const Entry* found : used)
            values.push_back(found->value);
        double value = 0.0;
        const ZrExpressionFault fault = expression.evaluate(values.data(), value);
        if (fault != ZrExpressionFault::kNone) {
            message = text + L" does not evaluate: " + key(ZrExpressionFaultText(fault)) + L".";
            return Zrk::statusInvalidInput;
        }
        return Zrk::statusOk;
    }

    Zrk::ErrorStatus checkName(const ZrParameter* parameter, const std::wstring& name,
                               std::wstring& message) const {
        if (name.empty()) {
            message = L"A parameter name may not be empty.";
            return Zrk::statusInvalidInput;
        }
        if (hasControlCharacter(name)) {
            message = L"A parameter name may not hold control characters.";
            return Zrk::statusInvalidInput;
        }
        const ZrString text(name.c_str());
        if (!ZrExpression::isName(text)) {
            message = quoted(name) + L" is not a name: use letters, digits and '_'.";
            return Zrk::statusInvalidInput;
        }
        if (ZrExpression::isReservedName(text)) {
            message = quoted(name) + L" is reserved for a function, a constant or a unit.";
            return Zrk::statusInvalidInput;
        }
        auto it = mHolders.find(name);
        if (it != mHolders.end() && it->second->parameter != parameter) {
            message = quoted(name) + L" is taken by another parameter.";
            return Zrk::statusInvalidInput;
        }
        return Zrk::statusOk;
    }

    // Asks each parameter that refers to `entry`'s name whether it takes its
    // expression rewritten for `newName`, as if the rename had happened.
    Zrk::ErrorStatus checkRewrites(Entry& entry, const std::wstring& newName,
                                   std::wstring& message) {
        if (!entry.referrers || entry.referrers->empty())
            return Zrk::statusOk;
        std::vector<ZrParameter*> referrers;
        for (const Link& link : *entry.referrers)
            referrers.push_back(link.entry->parameter);
        struct Pending {
            PendingRename& rename;
            ~Pending() { rename = PendingRename(); }
        } pending{mRename};
        mRename = PendingRename{&entry, entry.name, newName};
        const ZrString oldText(entry.name.c_str());
        const ZrString newText(newName.c_str());
        for (ZrParameter* parameter : referrers) {
            const Entry* referrer = find(parameter);
            if (!referrer)
                continue;
            ZrString refusal;
            const Zrk::ErrorStatus status = parameter->validateExpression(
                referrer->expression.renamed(oldText, newText), refusal);
            if (status != Zrk::statusOk) {
                message = L"Renaming " + quoted(entry.name) + L" to " + quoted(newName) +
                          L" would change the expression of " + quoted(key(parameter->getName())) +
                          L", which refuses it: " + key(refusal);
                return status;
            }
        }
        return Zrk::statusOk;
    }
};

ZrExpressionTable::ZrExpressionTable(ZrLengthUnit baseUnit) : mpStore(new Store(baseUnit)) {}

ZrExpressionTable::~ZrExpressionTable() {
    delete mpStore;
}

ZrLengthUnit ZrExpressionTable::baseUnit() const {
    return mpStore->mBaseUnit;
}

Zrk::ErrorStatus ZrExpressionTable::validateName(ZrParameter* parameter, const ZrString& newName,
                                                 ZrString& message) {
    std::wstring text;
    const std::wstring name = key(newName);
    Zrk::ErrorStatus status = mpStore->checkName(parameter, name, text);
    Store::Entry* entry = mpStore->find(parameter);
    if (status == Zrk::statusOk && entry && name != entry->name)
        status = mpStore->checkRewrites(*entry, name, text);
    if (status != Zrk::statusOk)
        message = text.c_str();
    return status;
}

Zrk::ErrorStatus ZrExpressionTable::validateExpression(ZrParameter* parameter,
                                                       const ZrString& newExpression,
                                                       ZrString& message) {
    ZrExpression expression = ZrExpression::parse(newExpression, mpStore->mBaseUnit);
    std::wstring text;
    const Zrk::ErrorStatus status =
        mpStore->checkExpression(mpStore->find(parameter), expression, text);
    if (status != Zrk::statusOk) {
        message = text.c_str();
        return status;
    }
    mpStore->mpValidated = parameter;
    mpStore->mValidated = std::move(expression);
    return Zrk::statusOk;
}

void ZrExpressionTable::nameStored(ZrParameter* parameter) {
    Store& store = *mpStore;
    std::vector<Store::Entry*> roots;
    Store::Entry& entry = store.track(parameter, roots);
    const std::wstring oldName = entry.name;
    const std::wstring newName = key(parameter->getName());
    if (oldName != newName) {
        // Who refers to the old name, taken before the name changes hands.
        std::vector<std::pair<ZrParameter*, std::uint64_t>> referrers;
        if (entry.referrers)
            for (const Store::Link& link : *entry.referrers)
                referrers.emplace_back(link.entry->parameter, link.entry->serial);
        store.release(entry, roots);
        store.claim(entry, newName, roots);
        store.schedule(roots);
        // The rewrites leave every value as it was: compute once, after all of them.
        struct Batch {
            int& depth;
            ~Batch() { --depth; }
        } batch{++store.mBatch};
        const ZrString oldText(oldName.c_str());
        for (const auto& [referrer, serial] : referrers) {
            const Store::Entry* current = store.find(referrer);
            if (current && current->serial == serial)
                referrer->setExpression(current->expression.renamed(oldText, parameter->getName()));
        }
    } else {
        store.schedule(roots);
    }
    store.flush();
}

void ZrExpressionTable::expressionStored(ZrParameter* parameter) {
    Store& store = *mpStore;
    std::vector<Store::Entry*> roots;
    Store::Entry& entry = store.track(parameter, roots);
    ZrExpression expression;
    if (store.mpValidated == parameter && store.mValidated.text() == parameter->getExpression())
        expression = std::move(store.mValidated);
    else
        expression = ZrExpression::parse(parameter->getExpression(), store.mBaseUnit);
    store.mpValidated = nullptr;
    store.setExpression(entry, std::move(expression));
    roots.push_back(&entry);
    store.schedule(roots);
    store.flush();
}

void ZrExpressionTable::remove(const ZrArray<ZrParameter*>& parameters) {
    Store& store = *mpStore;
    std::vector<Store::Entry*> roots;
    Store::EntrySet gone;
    for (ZrParameter* parameter : parameters) {
        Store::Entry* entry = store.find(parameter);
        if (!entry)
            continue;
        store.release(*entry, roots);
        store.unlink(*entry);
        for (int i = 0; i < entry->expression.nameCount(); ++i)
            store.prune(key(entry->expression.name(i)));
        gone.insert(entry);
        ++store.mRemovals;
        if (store.mpValidated == parameter)
            store.mpValidated = nullptr;
        store.mEntries.erase(parameter);
    }
    // No entry is made meanwhile, so the addresses of the gone ones are not reused.
    const auto isGone = [&](const Store::Entry* entry) { return gone.count(entry) != 0; };
    std::erase_if(roots, isGone);
    std::erase_if(store.mPendingRoots, isGone);
    store.schedule(roots);
    store.flush();
}

Zrk::ErrorStatus ZrExpressionTable::checkDeletion(const ZrArray<ZrParameter*>& leaving,
                                                  ZrString& message) const {
    const std::unordered_set<const ZrParameter*, ZrExpressionCode::PointerHash> gone(
        leaving.begin(), leaving.end());
    for (const ZrParameter* parameter : leaving) {
        const Store::Entry* entry = mpStore->find(parameter);
        if (!entry || !entry->referrers)
            continue;
        for (const Store::Link& link : *entry->referrers)
            if (!gone.count(link.entry->parameter)) {
                message = (quoted(link.entry->name) + L" still uses " + quoted(entry->name) + L".")
                              .c_str();
                return Zrk::statusInvalidInput;
            }
    }
    return Zrk::statusOk;
}

ZrParameter* ZrExpressionTable::find(const ZrString& name) const {
    auto it = mpStore->mHolders.find(key(name));
    return it == mpStore->mHolders.end() ? nullptr : it->second->parameter;
}

void ZrExpressionTable::getReferrers(const ZrParameter* parameter,
                                     ZrArray<ZrParameter*>& referrers) const {
    referrers.setLogicalLength(0);
    const Store::Entry* entry = mpStore->find(parameter);
    if (entry && entry->referrers)
        for (const Store::Link& link : *entry->referrers)
            referrers.append(link.entry->parameter);
}

bool ZrExpressionTable::value(const ZrParameter* parameter, double& value) const {
    const Store::Entry* entry = mpStore->find(parameter);
    if (!entry || entry->reason != Reason::None)
        return false;
    value = entry->value;
    return true;
}

Zrk::ErrorStatus ZrExpressionTable::getValue(const ZrParameter* parameter,
                                             ZrDbEvalVariant& value) const {
    double number = 0.0;
    if (!this->value(parameter, number))
        return Zrk::statusInvalidInput;
    value = number;
    value.setResultType(ZrDb::kResultReal);
    return Zrk::statusOk;
}

ZrString ZrExpressionTable::valueText(const ZrParameter* parameter) const {
    ZrDbEvalVariant value;
    if (getValue(parameter, value) == Zrk::statusOk)
        return zrdbEvalVariantToString(value);
    return (L"#error: " + key(errorReason(parameter))).c_str();
}

ZrString ZrExpressionTable::errorReason(const ZrParameter* parameter) const {
    const Store::Entry* entry = mpStore->find(parameter);
    // A parameter the table has not seen yet has the empty expression.
    const std::wstring reason = entry ? mpStore->reasonText(*entry) : parseError(ZrExpression());
    return reason.c_str();
}
