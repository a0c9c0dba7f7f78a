// ZrHostApi.cpp - the host's free functions, forwarded to the installed host.
#include <zrparameter/platform/ZrHostApi.h>

#include <zrparameter/platform/ZrHost.h>

#include <cstdlib>

// Lets framework code call the host through plain functions. Each looks up the installed services
// at the time of the call, so a replaced group takes effect at once, and passes arguments and
// results through unchanged.
void zredSendModelessOperationStart(const wchar_t* commandName) {
    ZrHost::core().modelessOperationStarted(commandName);
}

void zredSendModelessOperationEnded(const wchar_t* context) {
    ZrHost::core().modelessOperationEnded(context);
}

void zrrx_abort(const wchar_t* message) {
    ZrHost::runtime().abort(message);
    std::abort(); // the caller must not go on, even past a host that returned
}

int zredGetVar(const wchar_t* name, short& value) {
    // The built-in host sets value to 0 and fails, so test the return code first.
    return ZrHost::core().getVariable(name, value);
}

bool zrdbIsExpressionAConstant(const wchar_t* text, ZrDbEvalVariant& value) {
    return ZrHost::db().isExpressionAConstant(text, value);
}

ZrString zrdbEvalVariantToString(const ZrDbEvalVariant& value) {
    return ZrHost::db().evalVariantToString(value);
}

int zrdbRToS(double value, int unit, int precision, wchar_t* buffer, std::size_t capacity) {
    // Callers must see hostCallOk before reading the buffer, which a failing host may leave
    // unwritten.
    return ZrHost::db().realToString(value, unit, precision, buffer, capacity);
}

int zrdbAngToS(double radians, int unit, int precision, wchar_t* buffer, std::size_t capacity) {
    return ZrHost::db().angleToString(radians, unit, precision, buffer, capacity);
}

int zrdbDisToF(const wchar_t* text, int unit, double* value) {
    // The same holds for value: the built-in host never stores to it.
    return ZrHost::db().distanceToReal(text, unit, value);
}
