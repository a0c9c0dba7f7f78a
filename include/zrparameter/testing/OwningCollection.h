// OwningCollection.h - a collection that owns the parameters it makes and frees them.
//
// As a plug-in's collection does: make() and add() create TestParameters owned
// by it, createParameterInternal makes one more (answering `createAnswer`),
// adopt() takes any parameter made for it, and the deletion hook frees those of
// the given parameters it owns, once each, whatever else it is handed. What it
// still owns goes with it. Hooks answer and record as in ListingCollection.
// Unregister it from the manager before it goes.
#pragma once

#include <zrparameter/testing/ListingCollection.h>
#include <zrparameter/testing/TestParameter.h>

#include <memory>
#include <string>
#include <vector>

namespace ZrTest {

class OwningCollection : public ListingCollection {
public:
    using ListingCollection::ListingCollection;
    OwningCollection(const OwningCollection&) = delete;
    OwningCollection& operator=(const OwningCollection&) = delete;

    // A parameter of this collection, not yet listed; its hooks record into
    // `parameterLog` when one is given.
    TestParameter* make(const wchar_t* name, const wchar_t* expression = L"",
                        std::vector<std::string>* parameterLog = nullptr);
    // A parameter of this collection, added through addParameter.
    TestParameter* add(const wchar_t* name, const wchar_t* expression = L"",
                       std::vector<std::string>* parameterLog = nullptr);
    // Takes `parameter`, made with this collection as its owner, into its care.
    template <typename Parameter> Parameter* adopt(std::unique_ptr<Parameter> parameter) {
        Parameter* adopted = parameter.get();
        mOwned.push_back(std::move(parameter));
        return adopted;
    }
    bool owns(const ZrParameter* parameter) const;

    Zrk::ErrorStatus createParameterInternal(ZrParameter*& parameter) override;
    Zrk::ErrorStatus deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) override;

    Zrk::ErrorStatus createAnswer = Zrk::statusOk;

protected:
    // What createParameterInternal makes and adopts: a TestParameter named "created".
    virtual ZrParameter* newParameter();

private:
    std::vector<std::unique_ptr<ZrParameter>> mOwned;
};

} // namespace ZrTest
