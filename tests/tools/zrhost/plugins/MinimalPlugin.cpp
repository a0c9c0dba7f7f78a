// MinimalPlugin.cpp - a plug-in written against the public headers alone.
//
// Its parameters hold constants: the expression must be a number, and it is the
// value. Each has a real "Weight" property. Its groups are the testing library's,
// numbered as they come.
// The host's generic session drives it like any other plug-in. It says when it
// is loaded and unloaded, and whether the manager is still there at unload;
// ZR_TEST_PLUGIN_NAME names it and ZR_TEST_COLLECTION_NAME its collection, so
// that one source makes two plug-ins with a collection each.
#include <zrparameter/ZrParameters.h>
#include <zrparameter/testing/TestGroupCollection.h>

#include <cstdio>

namespace {

// Names both the property and its column, so the two cannot drift apart.
const wchar_t* const kWeight = L"Weight";

class WeightProperty : public ZrParameterProperty {
public:
    // Starting from 1.0 gives the value its real type, the one that applyValue insists on.
    WeightProperty() : ZrParameterProperty(kWeight) { value() = 1.0; }
    // Checks the type before reading the number, so realValue() is used only on a real. Zero
    // passes, while -0.5 or a value of another type is refused with a message and the stored
    // weight stays as it was.
    Zrk::ErrorStatus applyValue(const ZrParameterProperty& newProperty, ZrString& message,
                                ZrString&) override {
        if (newProperty.value().getType() != ZrDb::kDwgReal ||
            newProperty.value().realValue() < 0) {
            message = L"A weight is a number of zero or more.";
            return Zrk::statusInvalidInput;
        }
        value() = newProperty.value();
        return Zrk::statusOk;
    }
    void updateValue() override {}
};

// Keeps no value of its own: the expression text is the only source, and it is parsed again each
// time a value is asked for. No cached number can fall out of step with the expression.
class Constant : public ZrParameter {
public:
    explicit Constant(ZrParameterCollection* owner) : ZrParameter(owner) {
        // The property is created here and handed over to the parameter, so each constant has a
        // weight from the start.
        addProperty(new WeightProperty());
    }
    // Answers statusOk with a null id, so a caller has to test the id itself to learn that there
    // is nothing to highlight.
    Zrk::ErrorStatus getHighlightObjectId(ZrDbObjectId& id) override {
        id.setNull();
        return Zrk::statusOk;
    }
    Zrk::ErrorStatus getDescription(ZrString& description) const override {
        description = ZrString();
        return Zrk::statusOk;
    }
    Zrk::ErrorStatus setDescription(const ZrString&) override { return Zrk::statusNotSupported; }
    // Uses the same test as validateExpression, so an expression accepted there also yields a
    // value here.
    Zrk::ErrorStatus getValue(ZrDbEvalVariant& value) override {
        return zrdbIsExpressionAConstant(getExpression().kwszPtr(), value)
                   ? Zrk::statusOk
                   : Zrk::statusInvalidInput;
    }
    Zrk::ErrorStatus getTypeName(ZrString& typeName) const override {
        typeName = L"Constant";
        return Zrk::statusOk;
    }
    // Parses the expression itself because getValue() is not const and cannot be called from this
    // const method. The text is left untouched when the expression is not a number.
    Zrk::ErrorStatus getValueString(ZrString& text) const override {
        ZrDbEvalVariant value;
        if (!zrdbIsExpressionAConstant(getExpression().kwszPtr(), value))
            return Zrk::statusInvalidInput;
        text = zrdbEvalVariantToString(value);
        return Zrk::statusOk;
    }
    // Refuses only an empty name; whether another parameter already uses the name is not checked
    // here.
    Zrk::ErrorStatus validateName(const ZrString& newName, ZrString& errorMessage) override {
        if (!newName.isEmpty())
            return Zrk::statusOk;
        errorMessage = L"A constant needs a name.";
        return Zrk::statusInvalidInput;
    }
    Zrk::ErrorStatus validateExpression(const ZrString& newExpression,
                                        ZrString& errorMessage) override {
        ZrDbEvalVariant value;
        if (zrdbIsExpressionAConstant(newExpression.kwszPtr(), value))
            return Zrk::statusOk;
        errorMessage = L"A constant's expression is a number.";
        return Zrk::statusInvalidInput;
    }
    // There is nothing to recompute, because a constant does not depend on other parameters.
    Zrk::ErrorStatus updateParameterInternal(bool) override { return Zrk::statusOk; }

protected:
    // Any group index is accepted here, without asking gGroups whether it exists.
    Zrk::ErrorStatus addToGroup(const short&, ZrString&) override { return Zrk::statusOk; }
    Zrk::ErrorStatus removeFromGroup(const short&, ZrString&) override { return Zrk::statusOk; }
};

class Constants : public ZrParameterCollection {
public:
    Constants() : ZrParameterCollection(ZR_TEST_COLLECTION_NAME) {}
    // Frees the parameters that are in the collection's list at this point.
    ~Constants() override {
        for (ZrParameter* parameter : getParameters())
            delete parameter;
    }
    // Passes ownership to the caller: the new parameter knows its owner but is not put in the list
    // here.
    Zrk::ErrorStatus createParameterInternal(ZrParameter*& parameter) override {
        parameter = new Constant(this);
        return Zrk::statusOk;
    }
    // Deletes each entry as it comes, so the caller must list a parameter once and pass only ones
    // made with new. The pointers in the array are dangling after the call.
    Zrk::ErrorStatus deleteParametersInternal(const ZrArray<ZrParameter*>& parameters) override {
        for (ZrParameter* parameter : parameters)
            delete parameter;
        return Zrk::statusOk;
    }

protected:
    Zrk::ErrorStatus
    getSupportedPropertiesInternal(ZrArray<ZrColumnHeaderProperty>& properties) const override {
        properties.append(ZrColumnHeaderProperty{kWeight, L"Weight", 0, false});
        return Zrk::statusOk;
    }
};

// Also serves as the loaded flag: it is non-null exactly between a handled load and its unload.
Constants* gConstants = nullptr;
ZrTest::TestGroupCollection* gGroups = nullptr;
CImageList gImages(1);

} // namespace

// Load and unload each act only when gConstants shows that the other came last, so a repeated load
// creates no second collection and an unload without a load does nothing. Other messages are
// answered with kRetOK.
ZR_MODULE_EXPORT int zrrxEntryPoint(int message, void*) {
    if (message == ZrRx::kInitAppMsg && !gConstants) {
        std::printf("[%s] load\n", ZR_TEST_PLUGIN_NAME);
        ZrParameterManager& manager = ZrParameterManager::getInstance();
        gConstants = new Constants();
        gGroups =
            new ZrTest::TestGroupCollection(ZrTest::TestGroupCollection::Numbering::asTheyCome);
        manager.registerCollection(gConstants, gImages);
        // The collection is made active only after it has been registered with the manager.
        manager.setActiveCollection(gConstants);
        manager.registerParameterGroupCollection(gGroups);
    } else if (message == ZrRx::kUnloadAppMsg && gConstants) {
        // Reads the static pointer before getInstance() is called, because getInstance() makes a
        // new manager when there is none and the report would then always say "still there".
        std::printf("[%s] unload, the manager is %s\n", ZR_TEST_PLUGIN_NAME,
                    ZrParameterManager::mpParamManager ? "still there" : "gone");
        ZrParameterManager& manager = ZrParameterManager::getInstance();
        // Both collections are taken off the manager before they are deleted, so it does not keep
        // pointers to freed objects.
        manager.unregisterParameterGroupCollection(gGroups);
        manager.unRegisterCollection(gConstants);
        delete gGroups;
        delete gConstants;
        // Clearing the pointers lets a later load message set the plug-in up again.
        gGroups = nullptr;
        gConstants = nullptr;
    }
    return ZrRx::kRetOK;
}
