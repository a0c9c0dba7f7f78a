// ZrParameterProperty.cpp - the abstract base of a parameter's typed properties.
#include <zrparameter/model/ZrParameterProperty.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

// A name that every property so named shares; the last of them frees it. A
// copy counts itself in without a lock, as the name it copies is in use.
class ZrSharedPropertyName {
public:
    explicit ZrSharedPropertyName(const wchar_t* name) : text(name) {}

    std::wstring_view key() const {
        return {text.kwszPtr(), static_cast<std::size_t>(text.length())};
    }
    // Counts one more use, unless the last one is already going.
    bool tryShare() noexcept {
        std::size_t now = uses.load(std::memory_order_relaxed);
        while (now != 0)
            if (uses.compare_exchange_weak(now, now + 1, std::memory_order_relaxed))
                return true;
        return false;
    }

    const ZrString text;
    std::atomic<std::size_t> uses{1};
};

namespace {

// The names in use, each once, keyed by a view of the shared text itself. The
// table only finds names: each is freed by its last property, also after the
// table itself is gone when the process exits. Names made after that are
// simply not shared.
class PropertyNames {
public:
    ~PropertyNames() { sGone = true; }

    static ZrSharedPropertyName* acquire(const wchar_t* text) {
        PropertyNames* names = instance();
        return names ? names->intern(text) : new ZrSharedPropertyName(text);
    }

    static void share(ZrSharedPropertyName* name) noexcept {
        name->uses.fetch_add(1, std::memory_order_relaxed);
    }

    static void release(ZrSharedPropertyName* name) noexcept {
        if (name->uses.fetch_sub(1, std::memory_order_acq_rel) != 1)
            return;
        if (PropertyNames* names = instance())
            names->forget(name);
        delete name;
    }

private:
    // The process's one table, freed at exit; null once it is.
    static PropertyNames* instance() {
        if (sGone)
            return nullptr;
        static PropertyNames names;
        return &names;
    }

    ZrSharedPropertyName* intern(const wchar_t* text) {
        const std::wstring_view key = text ? std::wstring_view(text) : std::wstring_view();
        const std::lock_guard<std::mutex> lock(mMutex);
        const auto found = mNames.find(key);
        if (found != mNames.end() && found->second->tryShare())
            return found->second;
        // New, or its last property is freeing it: that one no longer finds it here.
        auto name = std::make_unique<ZrSharedPropertyName>(text);
        if (found != mNames.end())
            mNames.erase(found);
        mNames.emplace(name->key(), name.get());
        return name.release();
    }

    // Takes `name`, no longer used, out of the table unless a newer one took its place.
    void forget(const ZrSharedPropertyName* name) noexcept {
        const std::lock_guard<std::mutex> lock(mMutex);
        const auto found = mNames.find(name->key());
        if (found != mNames.end() && found->second == name)
            mNames.erase(found);
    }

    static constinit inline bool sGone = false;
    std::mutex mMutex; // properties may be made on any thread
    std::unordered_map<std::wstring_view, ZrSharedPropertyName*> mNames;
};

} // namespace

ZrParameterProperty::ZrParameterProperty(const wchar_t* name, bool readOnly)
    : mpName(PropertyNames::acquire(name)), mReadOnly(readOnly), mpOwner(nullptr) {}

ZrParameterProperty::ZrParameterProperty(const ZrParameterProperty& other)
    : mpName(other.mpName), mValue(other.mValue), mReadOnly(other.mReadOnly),
      mpOwner(other.mpOwner) {
    PropertyNames::share(mpName);
}

// The value is copied first, so that a copy that throws leaves the name as it was.
ZrParameterProperty& ZrParameterProperty::operator=(const ZrParameterProperty& other) {
    mValue = other.mValue;
    if (mpName != other.mpName) {
        PropertyNames::share(other.mpName);
        PropertyNames::release(mpName);
        mpName = other.mpName;
    }
    mReadOnly = other.mReadOnly;
    mpOwner = other.mpOwner;
    return *this;
}

ZrParameterProperty::~ZrParameterProperty() {
    PropertyNames::release(mpName);
}

const ZrString& ZrParameterProperty::getName() const {
    return mpName->text;
}

void ZrParameterProperty::setName(const ZrString& name) {
    ZrSharedPropertyName* renamed = PropertyNames::acquire(name.kwszPtr());
    PropertyNames::release(mpName);
    mpName = renamed;
}

Zrk::ErrorStatus ZrParameterProperty::getValueSet(ZrParameterValueSet*& valueSet) const {
    valueSet = nullptr;
    return Zrk::statusOk;
}
