/// @file
/// ZrParameterFile.h - collection records written to and read from JSON files.
///
/// The file is a JSON object:
///
/// ```json
/// {
///   "format": "zrparameter-collection",
///   "version": 1,
///   "collection": "Drawing1",
///   "groups": ["Frame", "Extra"],
///   "parameters": [
///     {"name": "width", "expression": "120", "description": "",
///      "properties": [{"name": "Weight", "type": "real", "value": 2.5}],
///      "groups": ["Frame", 7]}
///   ]
/// }
/// ```
///
/// A property's "type" is one of "none", "real", "int16", "int32", "int64" and
/// "text"; "value" is null for "none", a string for "text" (and for a real that
/// is not finite: "inf", "-inf", "nan"), an integer or a number otherwise. A
/// parameter's groups are group names, or numbers for indexes that no name
/// stands for. Texts are UTF-8.
///
/// Reading checks the whole file before it answers anything: a file that is not
/// JSON, not of this format, of a version this library does not read, nested
/// deeper than the format is, larger than kMaxFileBytes, or that has a field of
/// the wrong type, a duplicate parameter name or more than the limits below is
/// refused with a message that says what and where, and the record is left
/// untouched. Files of version 1 are read and written.
#pragma once

#include <zrparameter/editing/ZrParameterRecord.h>

#include <filesystem>
#include <string>
#include <string_view>

/// Writing and reading collection records as JSON.
namespace ZrParameterFile {

/// The version this library writes; it reads every version up to this one.
inline constexpr int kVersion = 1;
/// The largest file that read() takes, in bytes.
inline constexpr std::size_t kMaxFileBytes = 16u << 20;
/// The most parameters, group names, and properties of one parameter, a file may hold.
inline constexpr std::size_t kMaxItems = 100000;

/// The JSON text of `record`, ending with a line break.
ZR_PARAMETER_API std::string format(const ZrCollectionRecord& record);

/// Reads `text` into `record`; statusOk, or statusInvalidInput with `error`
/// saying why, and `record` unchanged.
ZR_PARAMETER_API Zrk::ErrorStatus parse(std::string_view text, ZrCollectionRecord& record,
                                        ZrString& error);

/// Writes `record` to `file`, replacing it; statusOk, or statusInvalidInput
/// with `error` saying why.
ZR_PARAMETER_API Zrk::ErrorStatus write(const std::filesystem::path& file,
                                        const ZrCollectionRecord& record, ZrString& error);

/// Reads `file` into `record`, as parse(); a file that cannot be read or is
/// larger than kMaxFileBytes is refused the same way.
ZR_PARAMETER_API Zrk::ErrorStatus read(const std::filesystem::path& file,
                                       ZrCollectionRecord& record, ZrString& error);

} // namespace ZrParameterFile
