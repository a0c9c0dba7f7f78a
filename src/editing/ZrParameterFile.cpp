// ZrParameterFile.cpp - collection records written to and read from JSON files.
//
// The JSON library stays in this file: the public header speaks of records only.
#include <zrparameter/editing/ZrParameterFile.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <set>

namespace {

using Json = nlohmann::ordered_json;

// The value of the root's `format` field, written by format() and compared by checkHeader() before
// the version is read, so that other JSON is refused as such and not for some missing field.
// Changing it makes the files written so far unreadable.
constexpr char kFormat[] = "zrparameter-collection";
// root > parameters > parameter > properties > property: no value lies deeper.
constexpr int kMaxDepth = 6;

// A parameter name in the set of those seen; a type of this file, so that the
// set's code is not exported with std's.
struct Name {
    std::wstring text;
    bool operator<(const Name& other) const { return text < other.text; }
};

// What is wrong with a file, and where; caught in parse().
struct FileError {
    // The whole message, with the place first, as in `parameters[2].expression: expected a string,
    // found number`.
    std::string text;
};

// Ends the reading at the first fault. It does not return, so valueOf() and real() need no value
// after their last call of it, and a caller can use on the next line what it has just checked.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw FileError{where + ": " + what};
}

// Used for writing alone: valueOf() compares the same words itself. A type added here also needs a
// case in valueJson() and a branch in valueOf(), or what is written cannot be read back.
const std::pair<ZrDb::DwgDataType, const char*> kTypeNames[] = {
    {ZrDb::kDwgNull, "none"},   {ZrDb::kDwgReal, "real"},   {ZrDb::kDwgInt16, "int16"},
    {ZrDb::kDwgInt32, "int32"}, {ZrDb::kDwgInt64, "int64"}, {ZrDb::kDwgText, "text"},
};

// ---- writing

Json realJson(double value) {
    // JSON has no literal for a number that is not finite, and the library would write null, so
    // these go out as words that real() takes back. The sign and payload of a NaN are lost.
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    return value;
}

// The three integer types become the same kind of JSON number, so the value alone does not tell
// its type; the `type` field beside it tells valueOf() which one to build.
Json valueJson(const ZrDbEvalVariant& value) {
    switch (value.getType()) {
    case ZrDb::kDwgReal:
        return realJson(value.realValue());
    case ZrDb::kDwgInt16:
    case ZrDb::kDwgInt32:
    case ZrDb::kDwgInt64:
        return value.int64Value();
    case ZrDb::kDwgText:
        return value.textValue().toUtf8();
    // Any other type is written as null, which goes with the `none` that typeName() gives it:
    // valueOf() accepts nothing but null for `none`.
    default:
        return nullptr;
    }
}

const char* typeName(ZrDb::DwgDataType type) {
    for (const auto& [known, name] : kTypeNames)
        if (known == type)
            return name;
    return "none";
}

// The fields appear in the file in the order listed here, since this JSON type keeps insertion
// order. The library takes a braced list for an object where every element is a pair that starts
// with a string, as here.
Json parameterJson(const ZrParameterRecord& parameter) {
    Json properties = Json::array();
    for (const ZrPropertyRecord& property : parameter.properties)
        properties.push_back({{"name", property.name.toUtf8()},
                              {"type", typeName(property.value.getType())},
                              {"value", valueJson(property.value)}});
    // Named and unnamed groups share one array: names go in as strings, indexes as numbers, and
    // readGroups() tells them apart by that.
    Json groups = Json::array();
    for (const ZrString& group : parameter.groups)
        groups.push_back(group.toUtf8());
    for (short index : parameter.unnamedGroups)
        groups.push_back(index);
    return {{"name", parameter.name.toUtf8()},
            {"expression", parameter.expression.toUtf8()},
            {"description", parameter.description.toUtf8()},
            {"properties", properties},
            {"groups", groups}};
}

// ---- reading

const Json& field(const Json& object, const char* key, const std::string& where) {
    // The callers have checked that `object` is an object, so that a wrong kind is not reported as
    // a missing field. The reference returned points into the parsed tree and lives no longer than
    // that.
    auto it = object.find(key);
    if (it == object.end())
        fail(where, std::string("the field \"") + key + "\" is missing");
    return *it;
}

const Json& ofKind(const Json& value, Json::value_t kind, const char* kindName,
                   const std::string& where) {
    // Hands the same value back, so that a check can stand inside the expression that uses the
    // value.
    if (value.type() != kind)
        fail(where, std::string("expected ") + kindName + ", found " + value.type_name());
    return value;
}

const Json& array(const Json& object, const char* key, const std::string& where) {
    const Json& value =
        ofKind(field(object, key, where), Json::value_t::array, "an array", where + "." + key);
    // The limit holds for each array by itself and is checked before any entry is converted.
    if (value.size() > ZrParameterFile::kMaxItems)
        fail(where + "." + key,
             "more than " + std::to_string(ZrParameterFile::kMaxItems) + " entries");
    return value;
}

// The kind is checked before get_ref(), which throws the library's own exception on a mismatch;
// parse() catches FileError only.
ZrString text(const Json& value, const std::string& where) {
    return ZrString::fromUtf8(
        ofKind(value, Json::value_t::string, "a string", where).get_ref<const std::string&>());
}

ZrString textField(const Json& object, const char* key, const std::string& where) {
    return text(field(object, key, where), where + "." + key);
}

// An integer of the JSON value within [low, high]; the library reads numbers
// without a sign as unsigned, which may lie beyond any int64.
std::int64_t integer(const Json& value, std::int64_t low, std::int64_t high,
                     const std::string& where) {
    // Settles the upper bound in the number's own signedness. For int16, 40000 is unsigned and
    // above 32767, so it is refused; -40000 passes here and fails the lower bound below. 3.0 is a
    // floating-point number, takes neither branch and is refused too.
    bool fits = false;
    if (value.is_number_unsigned())
        fits = value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high);
    else if (value.is_number_integer())
        fits = value.get<std::int64_t>() <= high;
    // The order matters: the conversion runs only for a number that fits. 9223372036854775808
    // would otherwise wrap to the least int64 and pass as a valid one.
    if (!fits || value.get<std::int64_t>() < low)
        fail(where,
             "expected an integer from " + std::to_string(low) + " to " + std::to_string(high));
    return value.get<std::int64_t>();
}

double real(const Json& value, const std::string& where) {
    // Integers count as numbers too, so 3 is read as 3.0.
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        const std::string& word = value.get_ref<const std::string&>();
        if (word == "inf")
            return std::numeric_limits<double>::infinity();
        if (word == "-inf")
            return -std::numeric_limits<double>::infinity();
        if (word == "nan")
            return std::numeric_limits<double>::quiet_NaN();
    }
    fail(where, "expected a number, \"inf\", \"-inf\" or \"nan\"");
}

// Meant for signed integer types: both ends of the range of T must fit into an int64, and the cast
// then loses nothing.
template <typename T> T limited(const Json& value, const std::string& where) {
    return static_cast<T>(
        integer(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), where));
}

// The declared type decides how the value is read: the number 5 becomes a real, an int16 or an
// int64 as `type` says. The words are matched exactly, case included.
ZrDbEvalVariant valueOf(const std::string& type, const Json& value, const std::string& where) {
    if (type == "none") {
        // The null has to be written out; a property without a `value` field is refused before
        // this, by field().
        if (!value.is_null())
            fail(where, "a value of type none is null");
        return ZrDbEvalVariant();
    }
    if (type == "real")
        return ZrDbEvalVariant(real(value, where));
    if (type == "int16")
        return ZrDbEvalVariant(limited<std::int16_t>(value, where));
    if (type == "int32")
        return ZrDbEvalVariant(limited<std::int32_t>(value, where));
    if (type == "int64")
        return ZrDbEvalVariant(limited<std::int64_t>(value, where));
    if (type == "text")
        return ZrDbEvalVariant(text(value, where));
    fail(where, "unknown type \"" + type + "\"");
}

ZrPropertyRecord propertyOf(const Json& json, const std::string& where) {
    ofKind(json, Json::value_t::object, "an object", where);
    const Json& type =
        ofKind(field(json, "type", where), Json::value_t::string, "a string", where + ".type");
    return {textField(json, "name", where), valueOf(type.get_ref<const std::string&>(),
                                                    field(json, "value", where), where + ".value")};
}

void readGroups(const Json& json, ZrParameterRecord& parameter, const std::string& where) {
    const Json& groups = array(json, "groups", where);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string at = where + ".groups[" + std::to_string(i) + "]";
        // An entry that is not a string must be an integer that fits a short, so null or 40000 is
        // refused. Names and indexes keep their order among themselves, but not how they were
        // mixed.
        if (groups[i].is_string())
            parameter.groups.push_back(text(groups[i], at));
        else
            parameter.unnamedGroups.push_back(limited<short>(groups[i], at));
    }
}

ZrParameterRecord parameterOf(const Json& json, const std::string& where) {
    ofKind(json, Json::value_t::object, "an object", where);
    ZrParameterRecord parameter;
    parameter.name = textField(json, "name", where);
    if (parameter.name.isEmpty())
        fail(where + ".name", "a parameter needs a name");
    parameter.expression = textField(json, "expression", where);
    // Optional, unlike the other fields. Once present it must be a string, so null is refused.
    if (json.contains("description"))
        parameter.description = textField(json, "description", where);
    const Json& properties = array(json, "properties", where);
    // The place grows with the depth, so that a fault is reported as lying in
    // `parameters[2].properties[0].value`, for example.
    for (std::size_t i = 0; i < properties.size(); ++i)
        parameter.properties.push_back(
            propertyOf(properties[i], where + ".properties[" + std::to_string(i) + "]"));
    readGroups(json, parameter, where);
    return parameter;
}

void checkHeader(const Json& root) {
    ofKind(root, Json::value_t::object, "an object", "the file");
    auto format = root.find("format");
    if (format == root.end() || *format != kFormat)
        fail("the file",
             "not a ZrParameter collection file (no \"format\": \"" + std::string(kFormat) + "\")");
    // A version from 1 to kVersion passes, and the rest of the reading does not differ by version.
    // One that is higher but still fits an int gets the message of its own below.
    const std::int64_t version =
        integer(field(root, "version", "the file"), 1, std::numeric_limits<int>::max(), "version");
    if (version > ZrParameterFile::kVersion)
        fail("version", "the file is of version " + std::to_string(version) +
                            ", this library reads up to version " +
                            std::to_string(ZrParameterFile::kVersion));
}

ZrCollectionRecord collectionOf(const Json& root) {
    checkHeader(root);
    ZrCollectionRecord record;
    if (root.contains("collection"))
        record.name = textField(root, "collection", "the file");
    const Json& groups = array(root, "groups", "the file");
    for (std::size_t i = 0; i < groups.size(); ++i)
        record.groups.push_back(text(groups[i], "groups[" + std::to_string(i) + "]"));
    const Json& parameters = array(root, "parameters", "the file");
    std::set<Name> names;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string where = "parameters[" + std::to_string(i) + "]";
        record.parameters.push_back(parameterOf(parameters[i], where));
        // Refers into `record.parameters`, whose next push_back may move the entry, so the set
        // holds a copy of the text.
        const ZrString& name = record.parameters.back().name;
        // insert() leaves the set alone and answers false when the name is there already. The
        // exact text counts, so `Width` and `width` are two names. The place reported is that of
        // the later entry.
        if (!names.insert({std::wstring(name.kwszPtr(), static_cast<std::size_t>(name.length()))})
                 .second)
            fail(where, "the name \"" + name.toUtf8() + "\" is given twice");
    }
    return record;
}

// Parses JSON no deeper than the format goes, so no file makes more work than its size.
Json parseJson(std::string_view text) {
    // Once set, the flag stays set and the callback turns down everything that follows, so the
    // tree grows no further. Turning a value down does not stop the parser, so the depth is
    // reported after it has finished.
    bool tooDeep = false;
    Json::parser_callback_t limit = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    try {
        Json root = Json::parse(text.begin(), text.end(), limit);
        // Thrown inside the try block, but a FileError is no exception of the library, so the
        // catch below lets it through.
        if (tooDeep)
            fail("the file", "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return root;
    } catch (const nlohmann::json::exception& error) { // a syntax error, or a number too large
        fail("the file", std::string("not JSON (") + error.what() + ")");
    }
}

} // namespace

namespace ZrParameterFile {

std::string format(const ZrCollectionRecord& record) {
    Json groups = Json::array();
    for (const ZrString& group : record.groups)
        groups.push_back(group.toUtf8());
    Json parameters = Json::array();
    for (const ZrParameterRecord& parameter : record.parameters)
        parameters.push_back(parameterJson(parameter));
    const Json root = {{"format", kFormat},
                       {"version", kVersion},
                       {"collection", record.name.toUtf8()},
                       {"groups", groups},
                       {"parameters", parameters}};
    // Text beyond ASCII stays as UTF-8. With `replace`, bytes that are not valid UTF-8 become
    // U+FFFD, where the default setting would throw.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// `record` is assigned only after the whole text has been read and checked, so a refused text
// leaves it as it was and sets `error` alone.
Zrk::ErrorStatus parse(std::string_view text, ZrCollectionRecord& record, ZrString& error) {
    try {
        if (text.size() > kMaxFileBytes)
            fail("the file", "larger than " + std::to_string(kMaxFileBytes) + " bytes");
        record = collectionOf(parseJson(text));
        return Zrk::statusOk;
    } catch (const FileError& failure) {
        error = ZrString::fromUtf8(failure.text);
        return Zrk::statusInvalidInput;
    }
}

Zrk::ErrorStatus write(const std::filesystem::path& file, const ZrCollectionRecord& record,
                       ZrString& error) {
    // Written beside the file and then renamed, so a failed write leaves the old file.
    std::filesystem::path partial = file;
    // `rates.json` gives `rates.json.partial` in the same directory, so the rename does not cross
    // file systems.
    partial += ".partial";
    // Formatted before the file is opened, so that an exception here leaves nothing on disk.
    const std::string text = format(record);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // A stream that failed to open or to write stays failed, so this one test covers opening,
        // writing and flushing.
        if (!out.flush()) {
            error = ZrString(L"cannot write the file");
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return Zrk::statusInvalidInput;
        }
    }
    std::error_code failure;
    std::filesystem::rename(partial, file, failure);
    if (failure) {
        error = ZrString::fromUtf8("cannot write the file: " + failure.message());
        // `failure` is reused, as its message has been taken already; whether the removal works no
        // longer matters.
        std::filesystem::remove(partial, failure);
        return Zrk::statusInvalidInput;
    }
    return Zrk::statusOk;
}

Zrk::ErrorStatus read(const std::filesystem::path& file, ZrCollectionRecord& record,
                      ZrString& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = ZrString(L"cannot open the file");
        return Zrk::statusInvalidInput;
    }
    // Read in pieces, stopping one piece past the limit: parse() refuses it then.
    std::string text;
    char piece[1 << 16];
    // The last read() usually comes up short and fails, but gcount() still tells what it got; the
    // next round gets 0 bytes and ends the loop. A file of 100000 bytes comes as 65536 and 34464.
    while (text.size() <= kMaxFileBytes && (in.read(piece, sizeof piece) || in.gcount() > 0))
        text.append(piece, static_cast<std::size_t>(in.gcount()));
    // Reaching the end sets eof and fail but not bad, so only a read error stops here. An empty
    // file goes on to parse(), which refuses it as not JSON.
    if (in.bad()) {
        error = ZrString(L"cannot read the file");
        return Zrk::statusInvalidInput;
    }
    return parse(text, record, error);
}

} // namespace ZrParameterFile
