/// @file
/// ZrParameterJournal.h - undo and redo of parameter edits through the public protocol.
///
/// The journal is a reactor of every collection registered with the manager and
/// of their parameters. It records each applied change: a name, an expression,
/// a property value, the group memberships, an addition, and a deletion with the
/// whole record of what was deleted. Changes made between beginStep() and
/// endStep() form one step (a session command, a dialog's OK); a change made
/// outside a step (a palette edit) is a step of its own. undo() and redo() make
/// the inverse changes through the same public operations, so the plug-in's
/// checks apply to them as to any edit.
#pragma once

#include <zrparameter/editing/ZrParameterRecord.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>

#include <cstddef>
#include <memory>
#include <vector>

class ZrParameterManager;

/// The undo and redo stacks of parameter edits, fed by reactors.
///
/// **Deleted parameters.** Undoing a deletion (or redoing an addition) makes a new
/// parameter in the collection it was in, through ZrParameterManager::createParameter()
/// and addParameter() (that collection is made the active one for the moment when it is
/// not), and brings it to the recorded state. It is a new object: pointers to the old
/// one stay invalid. Later steps find it all the same.
///
/// **What is not recorded.** Changes of group names (the group collection has no
/// reactors) and changes that a plug-in makes outside the change protocol. A collection
/// that is unregistered takes every step with it, as they refer to its parameters.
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

private:
    class Watcher;
    std::unique_ptr<Watcher> mpWatcher;
};
