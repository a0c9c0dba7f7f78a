/// @file
/// ZrHost.h - the seam between the framework and the host application's services.
///
/// Every host service the framework calls goes through one of four replaceable
/// objects, grouped as the host's libraries are: database services (objects,
/// highlighting, expressions, unit formatting, error scopes), core services
/// (documents, commands, system variables, dialogs), runtime services (registry,
/// modules, resources, abort) and the heap. A built-in default host serves each
/// group; a test installs its own object for the group it scripts and puts
/// nullptr back to restore the default.
#pragma once

#include <zrparameter/platform/ZrDbEvalVariant.h>
#include <zrparameter/platform/ZrDbObject.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>
#include <zrparameter/platform/ZrWindowsTypes.h>

#include <cstddef>
#include <type_traits>

class ZrApDocManager;
class ZrEdCommand;
class ZrRxDictionary;
class ZrApHostDialogParams;

/// The host seam: the replaceable host services and the built-in default host.
namespace ZrHost {

/// Database services.
/// What zrdbOpenObject(), ZrDbObjectId::isValid(), the expression and unit functions of
/// ZrHostApi.h and ZrAssocErrorUtil reach.
class ZR_PLATFORM_API DbServices {
public:
    /// Deleting through the interface is allowed.
    virtual ~DbServices();

    /// Opens object `id` as an entity in `mode`; erased objects only when `openErased`.
    /// statusOk with the entity, or an error status.
    virtual Zrk::ErrorStatus openObject(ZrDbEntity*& entity, const ZrDbObjectId& id,
                                        ZrDb::OpenMode mode, bool openErased) = 0;
    /// Whether the non-null `id` names an object that its database knows.
    virtual bool isValidObjectId(const ZrDbObjectId& id) = 0;

    /// True when `text` is a constant expression; `value` then holds its value
    /// with the result type code set (90 integer, 40 real).
    virtual bool isExpressionAConstant(const wchar_t* text, ZrDbEvalVariant& value) = 0;
    /// The text form of `value`.
    virtual ZrString evalVariantToString(const ZrDbEvalVariant& value) = 0;

    /// @{
    /// Unit formatting and parsing; unit and precision -1 mean the current
    /// settings. Each answers hostCallOk on success.
    virtual int realToString(double value, int unit, int precision, wchar_t* buffer,
                             std::size_t capacity) = 0;
    virtual int angleToString(double radians, int unit, int precision, wchar_t* buffer,
                              std::size_t capacity) = 0;
    virtual int distanceToReal(const wchar_t* text, int unit, double* value) = 0;
    /// @}

    /// @{
    /// An error scope opened over a status variable and a database, and closed.
    virtual void errorScopeOpened(Zrk::ErrorStatus* status, ZrDbDatabase* database) = 0;
    virtual void errorScopeClosed(Zrk::ErrorStatus* status, ZrDbDatabase* database) = 0;
    /// @}
};

/// Core services.
/// What zrDocManagerPtr(), the modeless-operation notifications, zredCmdLookup(),
/// zredGetVar(), KvHostTaskDialog and ZrApHostDialog reach.
class ZR_PLATFORM_API CoreServices {
public:
    /// Deleting through the interface is allowed.
    virtual ~CoreServices();

    /// The document manager; the services keep owning it.
    virtual ZrApDocManager* documentManager() = 0;
    /// @{
    /// The start of a modeless operation in `commandName`, and its end.
    virtual void modelessOperationStarted(const wchar_t* commandName) = 0;
    virtual void modelessOperationEnded(const wchar_t* context) = 0;
    /// @}
    /// Non-zero when the command exists; `command` then describes it.
    virtual int lookUpCommand(const wchar_t* name, int global, const ZrEdCommand*& command,
                              int sortOrder) = 0;

    /// @{
    /// System variables as 16-bit integers; each answers hostCallOk on success.
    virtual int getVariable(const wchar_t* name, short& value) = 0;
    virtual int setVariable(const wchar_t* name, short value) = 0;
    /// @}

    /// Task dialogs of the hostable-UI library.
    /// The source that dialogs are loaded from.
    virtual ZrString taskDialogSource() = 0;
    /// Whether dialog `dialogId` of `source` loads, with `count` substitution texts.
    virtual bool loadTaskDialog(const ZrString& source, const ZrString& dialogId,
                                const wchar_t* const* substitutions, int count) = 0;
    /// Shows a loaded dialog modally over `parent` and answers the button chosen.
    virtual int showTaskDialog(const ZrString& source, const ZrString& dialogId, HWND parent) = 0;

    /// Hosted dialogs.
    /// Shows the hosted dialog that `params` describes and answers the outcome.
    virtual Zrk::ErrorStatus showHostDialog(ZrApHostDialogParams* params) = 0;
};

/// Runtime services, with the operating system's module loading.
/// What zrrxSysRegistry(), the palette module's loading, LoadLibraryExW(),
/// ZrString::loadString() and zrrx_abort() reach.
class ZR_PLATFORM_API RuntimeServices {
public:
    /// Deleting through the interface is allowed.
    virtual ~RuntimeServices();

    /// The system registry, or null; the services keep owning it.
    virtual ZrRxDictionary* systemRegistry() = 0;
    /// Whether the module `moduleName` is loaded.
    virtual bool isModuleLoaded(const wchar_t* moduleName) = 0;
    /// Loads the module `moduleName`; the palette bridge does not read the answer.
    virtual bool loadModule(const wchar_t* moduleName, bool printIt, bool asCommand) = 0;
    /// Opens a module file as LoadLibraryExW() does: its handle, or null.
    virtual HMODULE loadLibrary(const wchar_t* fileName, HANDLE file, unsigned long flags) = 0;
    /// Loads string `id` of the resource module `module` into `text`; false, with `text`
    /// unchanged, when there is none.
    virtual bool loadString(HMODULE module, unsigned int id, ZrString& text) = 0;
    /// Ends the host with `message`; does not return.
    [[noreturn]] virtual void abort(const wchar_t* message) = 0;
};

/// The host heap.
/// What zrHeapAlloc(), zrHeapFree() and ZrHeapOperators reach.
class ZR_PLATFORM_API HeapServices {
public:
    /// Deleting through the interface is allowed.
    virtual ~HeapServices();

    /// `size` bytes from `heap` (null for the default heap), or null.
    virtual void* allocate(void* heap, std::size_t size) = 0;
    /// Gives storage of allocate() back to `heap`.
    virtual void release(void* heap, void* pointer) = 0;
};

/// @{
/// The installed services of each group (the built-in default unless replaced).
ZR_PLATFORM_API DbServices& db();
ZR_PLATFORM_API CoreServices& core();
ZR_PLATFORM_API RuntimeServices& runtime();
ZR_PLATFORM_API HeapServices& heap();
/// @}

/// @{
/// Replace a group; nullptr restores the built-in default. The caller keeps
/// ownership and must keep the object alive while it is installed.
ZR_PLATFORM_API void install(DbServices* services);
ZR_PLATFORM_API void install(CoreServices* services);
ZR_PLATFORM_API void install(RuntimeServices* services);
ZR_PLATFORM_API void install(HeapServices* services);
/// @}

/// Installs a group for the lifetime of a scope and restores the one before.
template <typename Services> class ScopedInstall {
public:
    /// Installs `services`, which must outlive the scope.
    explicit ScopedInstall(Services& services) : mpPrevious(&current()) { install(&services); }
    /// Installs again the services that were installed before.
    ~ScopedInstall() { install(mpPrevious); }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;

private:
    static Services& current() {
        if constexpr (std::is_same_v<Services, DbServices>)
            return db();
        else if constexpr (std::is_same_v<Services, CoreServices>)
            return core();
        else if constexpr (std::is_same_v<Services, RuntimeServices>)
            return runtime();
        else
            return heap();
    }
    Services* mpPrevious;
};

} // namespace ZrHost
