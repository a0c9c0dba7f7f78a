// SampleValues.h - the names, references and values of a collection's user parameters.
//
// Keeps, for one collection, which parameter has which name, which names each
// expression refers to and who refers to a name, and each parameter's value
// once it has been computed. A change of a name or an expression forgets the
// values of the parameters that depend on it, directly or through others, and
// nothing else; a value is computed again only when it is asked for, so each
// value is computed at most once per change. Evaluation walks the references
// with a stack of its own, never recursing, so chains of any length work, and
// a parameter that depends on itself, directly or not, has no value.
#pragma once

#include <zrparameter/ZrParameters.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Sample {

class ValueTable {
public:
    // Bookkeeping, called by a parameter once a change is stored.
    void nameChanged(const ZrParameter* parameter, const ZrString& oldName,
                     const ZrString& newName);
    void expressionChanged(const ZrParameter* parameter, const ZrString& expression);
    void removed(const ZrParameter* parameter);

    // The parameter that has `name`, or null.
    const ZrParameter* find(const ZrString& name) const;
    // The names the parameter's expression refers to.
    const std::vector<std::wstring>& references(const ZrParameter* parameter) const;

    // The parameter's value; false when its expression does not evaluate.
    bool value(const ZrParameter* parameter, ZrDbEvalVariant& result);
    // What the parameter's value would be with `expression`; false when it does
    // not evaluate or when it would make the parameter depend on itself.
    bool valueWith(const ZrParameter* parameter, const ZrString& expression,
                   ZrDbEvalVariant& result);

private:
    enum class State { Stale, Computing, Known };
    struct Entry {
        ZrString expression;
        std::vector<std::wstring> references;
        State state = State::Stale;
        bool failed = false;
        ZrDbEvalVariant value;
    };

    Entry& entry(const ZrParameter* parameter);
    const Entry* computed(const ZrParameter* parameter);
    // Takes `parameter` off the referrers of each of `references`.
    void unlinkReferences(const ZrParameter* parameter,
                          const std::vector<std::wstring>& references);
    // The parameters that depend on one of `names`, directly or not.
    std::unordered_set<const ZrParameter*> referrersOf(std::vector<std::wstring> names) const;
    // Forgets the values of the parameters that depend on `names`.
    void forgetDependents(std::vector<std::wstring> names);
    // The parameters that depend on `parameter`, itself included.
    std::unordered_set<const ZrParameter*> dependents(const ZrParameter* parameter) const;

    std::unordered_map<const ZrParameter*, Entry> mEntries;
    std::unordered_map<std::wstring, const ZrParameter*> mByName;
    std::unordered_map<std::wstring, std::unordered_set<const ZrParameter*>> mReferrers;
};

} // namespace Sample
