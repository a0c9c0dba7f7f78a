/// @file
/// ZrDefaultDbServices.h - the built-in host's database services.
///
/// Objects live in in-memory databases (ZrDbDatabase); their entities count
/// highlight pushes and pops. Expressions and unit formatting are evaluated for
/// real: distances are formatted in scientific (1) or decimal (2) units, angles in
/// decimal degrees (0) or radians (3), and other units answer hostCallFailed. The
/// precision is the number of decimals, 0 to 8; unit or precision -1 reads the current
/// setting from the system variables of the installed core services.
#pragma once

#include <zrparameter/platform/ZrHost.h>

namespace ZrHost {

/// The built-in host's database services, installed unless a program installs its own.
class ZR_PLATFORM_API DefaultDbServices : public DbServices {
public:
    Zrk::ErrorStatus openObject(ZrDbEntity*& entity, const ZrDbObjectId& id, ZrDb::OpenMode mode,
                                bool openErased) override;
    bool isValidObjectId(const ZrDbObjectId& id) override;

    bool isExpressionAConstant(const wchar_t* text, ZrDbEvalVariant& value) override;
    ZrString evalVariantToString(const ZrDbEvalVariant& value) override;
    int realToString(double value, int unit, int precision, wchar_t* buffer,
                     std::size_t capacity) override;
    int angleToString(double radians, int unit, int precision, wchar_t* buffer,
                      std::size_t capacity) override;
    int distanceToReal(const wchar_t* text, int unit, double* value) override;

    void errorScopeOpened(Zrk::ErrorStatus* status, ZrDbDatabase* database) override;
    void errorScopeClosed(Zrk::ErrorStatus* status, ZrDbDatabase* database) override;
};

} // namespace ZrHost
