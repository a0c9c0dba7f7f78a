/// @file
/// ZrRxDictionary.h - the host's dictionary of run-time objects by name.
///
/// The host's system registry is such a dictionary: services register their
/// objects under well-known keys (the module linker under "DynamicLinker").
/// The dictionary points to its objects and does not own them.
#pragma once

#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrRxObject.h>

#include <map>
#include <string>

/// A dictionary of run-time objects by name, which points to its objects.
class ZR_PLATFORM_API ZrRxDictionary : public ZrRxObject {
    ZR_RX_DECLARE_MEMBERS(ZrRxDictionary);

    /// An empty dictionary.
    ZrRxDictionary() = default;
    ZrRxDictionary(const ZrRxDictionary&) = delete;
    ZrRxDictionary& operator=(const ZrRxDictionary&) = delete;
    /// Deletes none of its objects.
    ~ZrRxDictionary() override;

    /// The object registered under `key`, or null.
    /// A null key reads as the empty one.
    ZrRxObject* at(const wchar_t* key) const;
    /// Registers `object` under `key` (null removes the entry); answers the object
    /// that was registered there before, or null.
    ZrRxObject* atPut(const wchar_t* key, ZrRxObject* object);

private:
    std::map<std::wstring, ZrRxObject*> mEntries;
};

/// The host's system registry (through the host seam); null when the host has none.
ZR_PLATFORM_API ZrRxDictionary* zrrxSysRegistry();
