/// @file
/// ZrParameterRecord.h - what the public interface can say of parameters and a
/// collection, taken as plain values and put back through the change protocol.
///
/// A record holds a parameter's name, expression, description, property values
/// with their types and group memberships (by group name), and a collection's
/// group names and parameters. Records are what ZrParameterFile writes and reads
/// and what ZrParameterJournal keeps of a deleted parameter. Putting a record
/// back goes through setName(), setExpression(), setProperty(), addToGroup() and
/// the manager, so the plug-in's checks apply to every item.
#pragma once

#include <zrparameter/platform/ZrDbEvalVariant.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

#include <vector>

class ZrParameter;
class ZrParameterCollection;
class ZrParameterGroupCollection;
class ZrParameterManager;

/// One property: its name and its typed value.
struct ZrPropertyRecord {
    ZrString name;         ///< The property's name.
    ZrDbEvalVariant value; ///< Its value, with its type.
};

/// One parameter as its public operations describe it.
struct ZrParameterRecord {
    ZrString name;                            ///< getName().
    ZrString expression;                      ///< getExpression().
    ZrString description;                     ///< getDescription(); empty when it has none.
    std::vector<ZrPropertyRecord> properties; ///< Every property, in the parameter's order.
    /// The groups it belongs to, by name (ZrParameterGroupCollection::getGroupNameIndex).
    std::vector<ZrString> groups;
    /// Group indexes for which no registered group name stands, kept as numbers.
    std::vector<short> unnamedGroups;
};

/// A collection: its name, the group names, and its parameters in order.
struct ZrCollectionRecord {
    ZrString name;                             ///< ZrParameterCollection::collectionName().
    std::vector<ZrString> groups;              ///< The group collection's names, in order.
    std::vector<ZrParameterRecord> parameters; ///< The parameters, in the collection's order.
};

/// One item that a plug-in refused while a record was put back.
struct ZrRefusedItem {
    ZrString parameter;      ///< The parameter's name (empty for a group name).
    ZrString item;           ///< "name", "expression", "description", a property's name,
                             ///< "group NAME", or "parameter" when none could be made.
    Zrk::ErrorStatus status; ///< What the plug-in answered.
};

/// Taking records of live objects and putting them back.
namespace ZrParameterRecords {

/// The record of `parameter`; `groups` (may be null) names its group indexes.
ZR_PARAMETER_API ZrParameterRecord capture(const ZrParameter& parameter,
                                           const ZrParameterGroupCollection* groups);

/// The record of `collection` with the names of `groups` (may be null).
ZR_PARAMETER_API ZrCollectionRecord capture(const ZrParameterCollection& collection,
                                            const ZrParameterGroupCollection* groups);

/// Brings `parameter` to `record` through the change protocol: name, then
/// expression, description, each property whose value differs, and the groups
/// (joined when missing, left when not in the record). Items the plug-in
/// refuses are appended to `refused`; the others are applied all the same.
/// `withName` false leaves the name alone.
ZR_PARAMETER_API void restore(ZrParameter& parameter, const ZrParameterRecord& record,
                              ZrParameterGroupCollection* groups,
                              std::vector<ZrRefusedItem>& refused, bool withName = true);

/// Makes a new parameter in the manager's active collection (createParameter
/// and addParameter) and brings it to `record`. Answers the new parameter, or
/// null (with an item "parameter" in `refused`) when none could be made.
ZR_PARAMETER_API ZrParameter* recreate(ZrParameterManager& manager, const ZrParameterRecord& record,
                                       std::vector<ZrRefusedItem>& refused);

/// Puts a collection record into the manager's active collection: the group
/// names are added to the active group collection, a parameter of the active
/// collection with a record's name is brought to that record, and the other
/// records become new parameters. Names come first and the rest after, so an
/// expression may name a parameter that a later record makes. Parameters that
/// no record names stay as they are. Answers statusNoActiveCollection without
/// an active collection, otherwise statusOk; refusals are in `refused`.
ZR_PARAMETER_API Zrk::ErrorStatus openInto(ZrParameterManager& manager,
                                           const ZrCollectionRecord& record,
                                           std::vector<ZrRefusedItem>& refused);

} // namespace ZrParameterRecords
