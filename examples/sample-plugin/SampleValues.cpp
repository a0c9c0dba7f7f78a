// SampleValues.cpp - the names, references and values of a collection's user parameters.
#include "SampleValues.h"

#include "SampleExpression.h"

namespace Sample {

namespace {

// Tracks names, references and cached values in three maps that must change together. nameChanged,
// expressionChanged and removed update the maps and mark dependent entries stale; value and
// valueWith then go through computed, which evaluates stale entries on demand. References are
// stored as names, not pointers, so an expression can name a parameter that does not exist yet and
// gets its value once one takes that name.
std::wstring key(const ZrString& text) {
    return std::wstring(text.kwszPtr(), static_cast<std::size_t>(text.length()));
}

} // namespace

// Creates a stale, empty entry for a parameter seen for the first time.
ValueTable::Entry& ValueTable::entry(const ZrParameter* parameter) {
    return mEntries[parameter];
}

void ValueTable::nameChanged(const ZrParameter* parameter, const ZrString& oldName,
                             const ZrString& newName) {
    auto it = mByName.find(key(oldName));
    if (it != mByName.end() && it->second == parameter)
        mByName.erase(it);
    if (!newName.isEmpty())
        mByName.emplace(key(newName),
                        parameter); // a name that is held already stays with its holder
    entry(parameter);
    // Both names matter: when a becomes b, "a+1" loses the parameter it named and "b+1" may gain
    // one.
    forgetDependents({key(oldName), key(newName)});
}

void ValueTable::expressionChanged(const ZrParameter* parameter, const ZrString& expression) {
    Entry& changed = entry(parameter);
    // The old references must be unlinked before they are overwritten below, or mReferrers would
    // keep naming this parameter under names it no longer uses.
    unlinkReferences(parameter, changed.references);
    changed.expression = expression;
    changed.references = referencedNames(expression);
    for (const std::wstring& name : changed.references)
        mReferrers[name].insert(parameter);
    changed.state = State::Stale;
    forgetDependents({key(parameter->getName())});
}

void ValueTable::removed(const ZrParameter* parameter) {
    auto found = mEntries.find(parameter);
    if (found == mEntries.end())
        return;
    // Unlinking comes first because it reads the entry's references, and because forgetDependents
    // below would otherwise create the entry again for a parameter that names itself.
    unlinkReferences(parameter, found->second.references);
    mEntries.erase(found);
    // The name is asked of the parameter itself, so it must still be alive and carry its name when
    // this is called.
    const std::wstring name = key(parameter->getName());
    auto it = mByName.find(name);
    if (it != mByName.end() && it->second == parameter)
        mByName.erase(it);
    forgetDependents({name});
}

const ZrParameter* ValueTable::find(const ZrString& name) const {
    auto it = mByName.find(key(name));
    return it == mByName.end() ? nullptr : it->second;
}

const std::vector<std::wstring>& ValueTable::references(const ZrParameter* parameter) const {
    static const std::vector<std::wstring> none;
    auto it = mEntries.find(parameter);
    return it == mEntries.end() ? none : it->second.references;
}

void ValueTable::unlinkReferences(const ZrParameter* parameter,
                                  const std::vector<std::wstring>& references) {
    for (const std::wstring& name : references) {
        // The result is used without a check: each name in an entry's references has a set in
        // mReferrers holding the parameter, put there by expressionChanged.
        auto it = mReferrers.find(name);
        it->second.erase(parameter);
        if (it->second.empty())
            mReferrers.erase(it);
    }
}

std::unordered_set<const ZrParameter*>
ValueTable::referrersOf(std::vector<std::wstring> names) const {
    std::unordered_set<const ZrParameter*> found;
    while (!names.empty()) {
        const std::wstring name = std::move(names.back());
        names.pop_back();
        auto it = mReferrers.find(name);
        if (it == mReferrers.end())
            continue;
        // A referrer's own name is queued only the first time it is found, so the walk ends even
        // on a loop. With b = "a+1" and c = "b*2", starting from a finds b, then c.
        for (const ZrParameter* referrer : it->second)
            if (found.insert(referrer).second)
                names.push_back(key(referrer->getName()));
    }
    return found;
}

void ValueTable::forgetDependents(std::vector<std::wstring> names) {
    for (const ZrParameter* dependent : referrersOf(std::move(names)))
        mEntries[dependent].state = State::Stale;
}

std::unordered_set<const ZrParameter*> ValueTable::dependents(const ZrParameter* parameter) const {
    std::unordered_set<const ZrParameter*> found = referrersOf({key(parameter->getName())});
    found.insert(parameter);
    return found;
}

// Returns the entry with its value up to date, or null when it has none. A failure is cached as
// Known with `failed` set, so it is not worked out again until a change makes the entry stale.
const ValueTable::Entry* ValueTable::computed(const ZrParameter* parameter) {
    auto valueOf = [this](const std::wstring& name) -> const ZrDbEvalVariant* {
        auto holder = mByName.find(name);
        if (holder == mByName.end())
            return nullptr;
        auto it = mEntries.find(holder->second);
        return it != mEntries.end() && it->second.state == State::Known && !it->second.failed
                   ? &it->second.value
                   : nullptr;
    };

    Entry& wanted = entry(parameter);
    if (wanted.state == State::Stale) {
        // Depth first over the references; an entry is evaluated once all its
        // references are known. Entries stay where they are while the map grows.
        struct Frame {
            Entry* entry;
            std::size_t next;
        };
        std::vector<Frame> stack{{&wanted, 0}};
        // Computing marks the entries now on the stack; meeting one of them again through a
        // reference means a loop.
        wanted.state = State::Computing;
        wanted.failed = false;
        while (!stack.empty()) {
            Frame& top = stack.back();
            Entry& current = *top.entry;
            if (!current.failed && top.next < current.references.size()) {
                auto holder = mByName.find(current.references[top.next++]);
                Entry* next = holder == mByName.end() ? nullptr : &entry(holder->second);
                if (!next || next->state == State::Computing ||
                    (next->state == State::Known && next->failed))
                    current.failed = true; // an unknown name, a loop, or a name without a value
                else if (next->state == State::Stale) {
                    next->state = State::Computing;
                    next->failed = false;
                    // This may move the frames and leave `top` dangling, so nothing may use it
                    // between here and the next pass.
                    stack.push_back({next, 0});
                }
                continue;
            }
            if (!current.failed)
                current.failed = !evaluateWith(current.expression, valueOf, current.value);
            current.state = State::Known;
            stack.pop_back();
            // The failure is handed to the waiting entry, which then skips its remaining
            // references and its evaluation.
            if (current.failed && !stack.empty())
                stack.back().entry->failed = true;
        }
    }
    return wanted.failed ? nullptr : &wanted;
}

bool ValueTable::value(const ZrParameter* parameter, ZrDbEvalVariant& result) {
    const Entry* known = computed(parameter);
    if (known)
        result = known->value;
    return known != nullptr;
}

bool ValueTable::valueWith(const ZrParameter* parameter, const ZrString& expression,
                           ZrDbEvalVariant& result) {
    // Naming any parameter in this set would close a loop: with b = "a+1", trying "b*2" for a is
    // refused because b depends on a.
    const std::unordered_set<const ZrParameter*> loop = dependents(parameter);
    std::unordered_map<std::wstring, const ZrDbEvalVariant*> values;
    for (const std::wstring& name : referencedNames(expression)) {
        auto holder = mByName.find(name);
        if (holder == mByName.end() || loop.count(holder->second))
            return false;
        const Entry* known = computed(holder->second);
        if (!known)
            return false;
        // The pointer stays good while later names are computed: map growth does not move entries,
        // and a Known entry is not evaluated again.
        values[name] = &known->value;
    }
    return evaluateWith(
        expression, [&](const std::wstring& name) { return values.at(name); }, result);
}

} // namespace Sample
