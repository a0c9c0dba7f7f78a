// ZrParameterCollection.h - the abstract base of every set of parameters.
//
// A collection keeps its parameters in order (not owned), its name, its reactors
// and its property enablers. Concrete collections create and delete parameters
// through the hooks; deleteParameters announces the deletion, runs the hook under
// the palette's edit cancel and update lock, and drops the pointers.
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

class ZrParameter;

// One column that the palette's parameter list can show. The framework only
// carries these records; collections and enablers fill them, the palette reads them.
struct ZR_PARAMETER_API ZrColumnHeaderProperty {
    ZrString mName;  // the property (or fixed column) the column shows
    ZrString mTitle; // header text
    int mWidth = 0;  // preferred width in characters; 0 lets the palette choose
    bool mReadOnly = false;
};

// Observer of a collection's additions and coming deletions.
class ZR_PARAMETER_API ZrParameterCollectionReactor {
public:
    // `parameter` was just appended to the collection.
    virtual void parameterAdded(ZrParameter* parameter);
    // `parameters` are about to be deleted; all are still alive and listed.
    virtual void parametersToBeDeleted(const ZrArray<ZrParameter*>& parameters);
    virtual ~ZrParameterCollectionReactor();
};

// A plug-in that contributes palette columns for a collection's parameters.
class ZR_PARAMETER_API ZrParameterPropertyEnabler {
public:
    virtual void addSupportedProperties(ZrArray<ZrColumnHeaderProperty>& properties) = 0;
    virtual ~ZrParameterPropertyEnabler();
};

class ZR_PARAMETER_API ZrParameterCollection {
public:
    explicit ZrParameterCollection(const wchar_t* name);
    ZrParameterCollection(const ZrParameterCollection& other);
    ZrParameterCollection& operator=(const ZrParameterCollection& other);
    // Destroys no parameter, reactor or enabler and tells nobody; a notification
    // of this collection under way when it goes ends there.
    virtual ~ZrParameterCollection();

    // Makes a new parameter of this collection; adding it is a separate step.
    virtual Zrk::ErrorStatus createParameterInternal(ZrParameter*& parameter) = 0;
    // Veto hook consulted by the manager before it deletes parameters of this
    // collection; what it leaves in `parameters` is what will be deleted.
    virtual Zrk::ErrorStatus checkParametersForDeletion(ZrArray<ZrParameter*>& parameters);
    // The concrete deletion; the pointers are dropped afterwards whatever it answers.
    virtual Zrk::ErrorStatus deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) = 0;

protected:
    virtual Zrk::ErrorStatus
    getSupportedPropertiesInternal(ZrArray<ZrColumnHeaderProperty>& properties) const;

public:
    const ZrArray<ZrParameter*>& getParameters() const { return mParameters; }
    const ZrString& collectionName() const { return mCollectionName; }

    // Lists `parameter` at the end, even twice. Listing a parameter that another
    // collection owns is misuse: the pointer dangles here once its owner deletes it.
    Zrk::ErrorStatus addParameter(ZrParameter* parameter);
    // Deletes what `parameters` holds when the call begins, and drops every entry
    // of those pointers from the list.
    void deleteParameters(const ZrArray<ZrParameter*>& parameters);

    Zrk::ErrorStatus addReactor(ZrParameterCollectionReactor* reactor);
    Zrk::ErrorStatus removeReactor(ZrParameterCollectionReactor* reactor);
    const ZrArray<ZrParameterCollectionReactor*>& reactors() const { return mReactors; }

    Zrk::ErrorStatus addPropertyEnabler(ZrParameterPropertyEnabler* enabler);
    Zrk::ErrorStatus removePropertyEnabler(ZrParameterPropertyEnabler* enabler);
    const ZrArray<ZrParameterPropertyEnabler*>& propertyEnablers() const {
        return mPropertyEnablers;
    }

    Zrk::ErrorStatus getSupportedProperties(ZrArray<ZrColumnHeaderProperty>& properties) const;

private:
    ZrArray<ZrParameter*> mParameters;
    ZrString mCollectionName;
    ZrArray<ZrParameterCollectionReactor*> mReactors;
    ZrArray<ZrParameterPropertyEnabler*> mPropertyEnablers;
};
