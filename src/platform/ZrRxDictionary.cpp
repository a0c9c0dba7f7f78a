// ZrRxDictionary.cpp - the host's dictionary of run-time objects by name.
#include <zrparameter/platform/ZrRxDictionary.h>

#include <zrparameter/platform/ZrHost.h>

// Maps names to object pointers and never frees the objects: the destructor leaves them alone, and
// a null key stands for the empty name in both lookup and storage.
ZR_RX_DEFINE_MEMBERS(ZrRxDictionary, ZrRxObject)

ZrRxDictionary::~ZrRxDictionary() = default;

ZrRxObject* ZrRxDictionary::at(const wchar_t* key) const {
    const auto found = mEntries.find(key ? key : L"");
    return found == mEntries.end() ? nullptr : found->second;
}

ZrRxObject* ZrRxDictionary::atPut(const wchar_t* key, ZrRxObject* object) {
    const std::wstring name(key ? key : L"");
    // Read before the map changes, because storing or erasing loses the old pointer; null means
    // the name was free.
    ZrRxObject* previous = at(name.c_str());
    if (object)
        mEntries[name] = object;
    else
        mEntries.erase(name);
    return previous;
}

ZrRxDictionary* zrrxSysRegistry() {
    return ZrHost::runtime().systemRegistry();
}
