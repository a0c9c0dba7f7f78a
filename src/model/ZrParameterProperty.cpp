// ZrParameterProperty.cpp - the abstract base of a parameter's typed properties.
#include <zrparameter/model/ZrParameterProperty.h>

#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

// A name that every property so named shares; it goes with the last of them.
class ZrSharedPropertyName {
public:
    ZrString text;
    std::size_t uses = 0;
};

namespace {

// The names in use, each once, keyed by a view of the shared text itself.
class PropertyNames {
public:
    // The process's one table. It is never freed, so that properties destroyed
    // while the process exits still find it.
    static PropertyNames& instance() {
        static auto* names = new PropertyNames();
        return *names;
    }

    ZrSharedPropertyName* acquire(const wchar_t* text) {
        const std::wstring_view key = text ? std::wstring_view(text) : std::wstring_view();
        const std::lock_guard<std::mutex> lock(mMutex);
        auto found = mNames.find(key);
        if (found == mNames.end()) {
            auto name = std::make_unique<ZrSharedPropertyName>();
            name->text = ZrString(text);
            const std::wstring_view own(name->text.kwszPtr(),
                                        static_cast<std::size_t>(name->text.length()));
            found = mNames.emplace(own, std::move(name)).first;
        }
        ++found->second->uses;
        return found->second.get();
    }

    void share(ZrSharedPropertyName* name) {
        const std::lock_guard<std::mutex> lock(mMutex);
        ++name->uses;
    }

    void release(ZrSharedPropertyName* name) noexcept {
        const std::lock_guard<std::mutex> lock(mMutex);
        if (--name->uses == 0)
            mNames.erase(std::wstring_view(name->text.kwszPtr(),
                                           static_cast<std::size_t>(name->text.length())));
    }

private:
    std::mutex mMutex; // properties may be made on any thread
    std::unordered_map<std::wstring_view, std::unique_ptr<ZrSharedPropertyName>> mNames;
};

} // namespace

ZrParameterProperty::ZrParameterProperty(const wchar_t* name, bool readOnly)
    : mpName(PropertyNames::instance().acquire(name)), mReadOnly(readOnly), mpOwner(nullptr) {}

ZrParameterProperty::ZrParameterProperty(const ZrParameterProperty& other)
    : mpName(other.mpName), mValue(other.mValue), mReadOnly(other.mReadOnly),
      mpOwner(other.mpOwner) {
    PropertyNames::instance().share(mpName);
}

// The value is copied first, so that a copy that throws leaves the name as it was.
ZrParameterProperty& ZrParameterProperty::operator=(const ZrParameterProperty& other) {
    mValue = other.mValue;
    if (mpName != other.mpName) {
        PropertyNames::instance().share(other.mpName);
        PropertyNames::instance().release(mpName);
        mpName = other.mpName;
    }
    mReadOnly = other.mReadOnly;
    mpOwner = other.mpOwner;
    return *this;
}

ZrParameterProperty::~ZrParameterProperty() {
    PropertyNames::instance().release(mpName);
}

const ZrString& ZrParameterProperty::getName() const {
    return mpName->text;
}

void ZrParameterProperty::setName(const ZrString& name) {
    ZrSharedPropertyName* renamed = PropertyNames::instance().acquire(name.kwszPtr());
    PropertyNames::instance().release(mpName);
    mpName = renamed;
}

Zrk::ErrorStatus ZrParameterProperty::getValueSet(ZrParameterValueSet*& valueSet) const {
    valueSet = nullptr;
    return Zrk::statusOk;
}
