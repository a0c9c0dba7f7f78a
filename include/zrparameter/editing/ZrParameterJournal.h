/// @file
/// ZrParameterJournal.h - undo and redo of parameter edits through the public protocol.
///
/// The journal is a reactor of every collection registered with the manager and
/// of their parameters. It records each applied change: a name, an expression,
/// a property value, the group memberships, an addition, and a deletion with the
/// whole record of what was deleted. Group names and descriptions have no
/// reactors, so the journal offers those edits itself (addGroup(), deleteGroup(),
/// renameGroup(), setDescription()) and records them when they succeed. Changes
/// made between beginStep() and endStep() form one step (a session command, a
/// dialog's OK); a change made outside a step (a palette edit) is a step of its
/// own. undo() and redo() make the inverse changes through the same public
/// operations, so the plug-in's checks apply to them as to any edit.
#pragma once

#include <zrparameter/editing/ZrParameterRecord.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>

#include <cstddef>
#include <memory>
#include <vector>

class ZrParameter;
class ZrParameterGroupCollection;
class ZrParameterManager;

/// The undo and redo stacks of parameter edits, fed by reactors.
///
/// **Deleted parameters.** Undoing a deletion (or redoing an addition) makes a new
/// parameter in the collection it was in, through ZrParameterManager::createParameter()
/// and addParameter() (that collection is made the active one for the moment when it is
/// not), and brings it to the recorded state. It is a new object: pointers to the old
/// one stay invalid. Later steps find it all the same.
///
/// **What the journal sees by itself**, through reactors: setName(), setExpression(),
/// setProperty(), addToGroup(), removeFromGroup() and setGroupNameIndexesInternal() of
/// every parameter of a registered collection, and the additions and deletions of those
/// collections, whoever makes them (a command, a palette, the plug-in).
///
/// **What it sees because it goes through the journal**: group names and descriptions,
/// which tell nobody when they change. A host or palette that edits them with
/// ZrParameterGroupCollection::addParameterGroup(), deleteParameterGroup(),
/// renameParameterGroup() or ZrParameter::setDescription() directly makes a change that
/// no undo takes back; addGroup(), deleteGroup(), renameGroup() and setDescription() of
/// the journal make the same calls and record them.
///
/// **Groups.** Memberships are recorded as the group name indexes that parameters hold.
/// A group that the journal brings back (undoing a deletion, redoing an addition) is
/// added again at the end of the list, and the plug-in may number it anew: the journal
/// then renumbers its steps, so later steps find the group under its new index. The
/// group collection passed in is the one registered with the manager; its steps are
/// forgotten when it is unregistered or another is registered.
///
/// **What is not recorded.** Group name and description edits made around the journal,
/// and changes that a plug-in makes outside the change protocol. A collection that is
/// unregistered takes every step with it, as they refer to its parameters.
///
/// **Use in a host.** A host with its own undo stack calls beginStep() and endStep()
/// around a command and pushes one entry whose undo and redo call undo() and redo().
class ZR_PARAMETER_API ZrParameterJournal {
public:
    /// The most steps kept; the oldest goes first.
    static constexpr std::size_t kMaxSteps = 1000;

    /// Watches every collection registered with `manager` now and later.
    explicit ZrParameterJournal(ZrParameterManager& manager);
    /// Stops watching; tells nobody.
    ~ZrParameterJournal();
    ZrParameterJournal(const ZrParameterJournal&) = delete;
    ZrParameterJournal& operator=(const ZrParameterJournal&) = delete;

    /// Opens a step; steps nest, and only the outermost endStep() closes it.
    void beginStep();
    /// Closes the step: what it recorded becomes one undo step (none when it recorded
    /// nothing) and the redo stack is emptied.
    void endStep();

    /// True when there is a step to undo.
    bool canUndo() const;
    /// True when there is a step to redo.
    bool canRedo() const;
    /// The number of steps that undo() can take back.
    std::size_t undoCount() const;
    /// The number of steps that redo() can make again.
    std::size_t redoCount() const;

    /// Takes back the last step, its changes in reverse order, and moves it to the redo
    /// stack. Items the plug-in refuses are appended to `refused`; the rest is applied.
    /// statusInvalidInput when there is nothing to undo or a step is open.
    Zrk::ErrorStatus undo(std::vector<ZrRefusedItem>& refused);
    /// Makes the last undone step again and moves it back; as undo().
    Zrk::ErrorStatus redo(std::vector<ZrRefusedItem>& refused);
    /// Forgets every step.
    void clear();

    /// Adds group `name` with ZrParameterGroupCollection::addParameterGroup() and
    /// records the addition when it succeeds; answers what that answers. A group that
    /// is listed already records nothing.
    Zrk::ErrorStatus addGroup(ZrParameterGroupCollection& groups, const ZrString& name);
    /// Deletes group `name` with ZrParameterGroupCollection::deleteParameterGroup();
    /// once it is gone, its members leave its index (removeFromGroup()), so that no
    /// parameter keeps an index that no group stands for. The deletion is recorded
    /// with those members, and undoing it adds the group again and has them join it.
    /// Answers what deleteParameterGroup() answers; a member that the plug-in keeps
    /// in the group keeps the index (the palette has heard why).
    Zrk::ErrorStatus deleteGroup(ZrParameterGroupCollection& groups, const ZrString& name);
    /// Renames group `oldName` to `newName` with
    /// ZrParameterGroupCollection::renameParameterGroup() and records it when it
    /// changes the list. Undoing it renames the group back, or deletes `newName` when
    /// the rename added it (`oldName` was not listed). The members keep the index the
    /// plug-in gives the group. Answers what renameParameterGroup() answers.
    Zrk::ErrorStatus renameGroup(ZrParameterGroupCollection& groups, const ZrString& oldName,
                                 const ZrString& newName);
    /// Sets the description of `parameter` with ZrParameter::setDescription() and
    /// records the change when it succeeds and the text differs from what
    /// getDescription() gave before. Answers what setDescription() answers. A parameter
    /// of no registered collection is described but not recorded.
    Zrk::ErrorStatus setDescription(ZrParameter& parameter, const ZrString& description);

private:
    class Watcher;
    std::unique_ptr<Watcher> mpWatcher;
};
