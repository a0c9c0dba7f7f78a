// ZrHost.h - the seam between the framework and the host application's services.
//
// Every host service the framework calls goes through one of four replaceable
// objects, grouped as the host's libraries are: database services (objects,
// highlighting, expressions, unit formatting, error scopes), core services
// (documents, commands, system variables, dialogs), runtime services (registry,
// modules, resources, abort) and the heap. A built-in default host serves each
// group; a test installs its own object for the group it scripts and puts
// nullptr back to restore the default.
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

namespace ZrHost {

// Database services.
class ZR_PARAMETER_API DbServices {
public:
    virtual ~DbServices();

    virtual Zrk::ErrorStatus openObject(ZrDbEntity*& entity, const ZrDbObjectId& id,
                                        ZrDb::OpenMode mode, bool openErased) = 0;
    virtual bool isValidObjectId(const ZrDbObjectId& id) = 0;

    // True when `text` is a constant expression; `value` then holds its value
    // with the result type code set (90 integer, 40 real).
    virtual bool isExpressionAConstant(const wchar_t* text, ZrDbEvalVariant& value) = 0;
    virtual ZrString evalVariantToString(const ZrDbEvalVariant& value) = 0;

    // Unit formatting and parsing; unit and precision -1 mean the current
    // settings. Each answers hostCallOk on success.
    virtual int realToString(double value, int unit, int precision, wchar_t* buffer,
                             std::size_t capacity) = 0;
    virtual int angleToString(double radians, int unit, int precision, wchar_t* buffer,
                              std::size_t capacity) = 0;
    virtual int distanceToReal(const wchar_t* text, int unit, double* value) = 0;

    // An error scope opened over a status variable and a database, and closed.
    virtual void errorScopeOpened(Zrk::ErrorStatus* status, ZrDbDatabase* database) = 0;
    virtual void errorScopeClosed(Zrk::ErrorStatus* status, ZrDbDatabase* database) = 0;
};

// Core services.
class ZR_PARAMETER_API CoreServices {
public:
    virtual ~CoreServices();

    virtual ZrApDocManager* documentManager() = 0;
    virtual void modelessOperationStarted(const wchar_t* commandName) = 0;
    virtual void modelessOperationEnded(const wchar_t* context) = 0;
    // Non-zero when the command exists; `command` then describes it.
    virtual int lookUpCommand(const wchar_t* name, int global, const ZrEdCommand*& command,
                              int sortOrder) = 0;

    // System variables as 16-bit integers; each answers hostCallOk on success.
    virtual int getVariable(const wchar_t* name, short& value) = 0;
    virtual int setVariable(const wchar_t* name, short value) = 0;

    // Task dialogs of the hostable-UI library.
    virtual ZrString taskDialogSource() = 0;
    virtual bool loadTaskDialog(const ZrString& source, const ZrString& dialogId,
                                const wchar_t* const* substitutions, int count) = 0;
    virtual int showTaskDialog(const ZrString& source, const ZrString& dialogId, HWND parent) = 0;

    // Hosted dialogs.
    virtual Zrk::ErrorStatus showHostDialog(ZrApHostDialogParams* params) = 0;
};

// Runtime services, with the operating system's module loading.
class ZR_PARAMETER_API RuntimeServices {
public:
    virtual ~RuntimeServices();

    virtual ZrRxDictionary* systemRegistry() = 0;
    virtual bool isModuleLoaded(const wchar_t* moduleName) = 0;
    virtual bool loadModule(const wchar_t* moduleName, bool printIt, bool asCommand) = 0;
    virtual HMODULE loadLibrary(const wchar_t* fileName, HANDLE file, unsigned long flags) = 0;
    virtual bool loadString(HMODULE module, unsigned int id, ZrString& text) = 0;
    [[noreturn]] virtual void abort(const wchar_t* message) = 0;
};

// The host heap.
class ZR_PARAMETER_API HeapServices {
public:
    virtual ~HeapServices();

    virtual void* allocate(void* heap, std::size_t size) = 0;
    virtual void release(void* heap, void* pointer) = 0;
};

// The installed services of each group (the built-in default unless replaced).
ZR_PARAMETER_API DbServices& db();
ZR_PARAMETER_API CoreServices& core();
ZR_PARAMETER_API RuntimeServices& runtime();
ZR_PARAMETER_API HeapServices& heap();

// Replace a group; nullptr restores the built-in default. The caller keeps
// ownership and must keep the object alive while it is installed.
ZR_PARAMETER_API void install(DbServices* services);
ZR_PARAMETER_API void install(CoreServices* services);
ZR_PARAMETER_API void install(RuntimeServices* services);
ZR_PARAMETER_API void install(HeapServices* services);

// Installs a group for the lifetime of a scope and restores the one before.
template <typename Services> class ScopedInstall {
public:
    explicit ScopedInstall(Services& services) : mpPrevious(&current()) { install(&services); }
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
