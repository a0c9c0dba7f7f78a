// Parameter files: what is written reads back the same, and a damaged or
// foreign file is refused with a message that says where, leaving the record.
#include <zrparameter/editing/ZrParameterFile.h>
#include <zrparameter/host/os/ZrOs.h>
#include <zrparameter/testing/TemporaryFolder.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <string>

namespace {

using ::testing::HasSubstr;

// Runs parameter records through format and parse, and through write and read, and checks that
// good data survives and bad data is refused. This record is the shared sample: it goes through
// the round trips, and it is the record already in place when a damaged text is parsed. Damaged
// texts come from a table whose rows are built by small helpers, so that a row spells out just the
// part it breaks. Refusals are checked by status and by a piece of the message, which often
// carries the path to the bad element.
ZrCollectionRecord everyKindOfValue() {
    ZrParameterRecord width;
    width.name = L"width";
    width.expression = L"120";
    width.description = ZrString::fromUtf8("äußere Breite");
    // The values are chosen for what a text format loses easily. 9007199254740993 is 2^53 + 1,
    // which a double cannot hold: read through one, it would come back as 9007199254740992. The
    // note needs escapes for its quotes and line break, and minus infinity has no JSON number.
    width.properties = {
        {L"Weight", ZrDbEvalVariant(2.5)},
        {L"Count", ZrDbEvalVariant(std::int32_t{-7})},
        {L"Small", ZrDbEvalVariant(std::int16_t{3})},
        {L"Big", ZrDbEvalVariant(std::int64_t{9007199254740993})},
        {L"Note", ZrDbEvalVariant(ZrString::fromUtf8("Jürgen \"quoted\"\n"))},
        {L"Empty", ZrDbEvalVariant()},
        {L"Far", ZrDbEvalVariant(-std::numeric_limits<double>::infinity())},
    };
    width.groups = {L"Frame"};
    // A membership given by bare index, kept beside the named ones.
    width.unnamedGroups = {7};
    ZrParameterRecord height;
    height.name = L"height";
    height.expression = L"width / 2";
    ZrCollectionRecord record;
    record.name = L"Drawing1";
    // No parameter is in Extra, so this also covers a group without members.
    record.groups = {L"Frame", L"Extra"};
    record.parameters = {width, height};
    return record;
}

TEST(ParameterFile, WhatIsWrittenReadsBackTheSame) {
    const ZrCollectionRecord written = everyKindOfValue();
    ZrCollectionRecord read;
    ZrString error;
    ASSERT_EQ(ZrParameterFile::parse(ZrParameterFile::format(written), read, error), Zrk::statusOk)
        << error.toUtf8();
    // Comparing the two texts covers whatever format writes. A field that format left out would be
    // absent from both sides, so the checks below look at the record itself.
    EXPECT_EQ(ZrParameterFile::format(read), ZrParameterFile::format(written));
    ASSERT_EQ(read.parameters.size(), 2u);
    const ZrParameterRecord& width = read.parameters[0];
    EXPECT_EQ(width.description.toUtf8(), "äußere Breite");
    ASSERT_EQ(width.properties.size(), written.parameters[0].properties.size());
    // The sizes were asserted equal above, which keeps the index valid on both sides.
    for (std::size_t i = 0; i < width.properties.size(); ++i) {
        EXPECT_TRUE(width.properties[i].name == written.parameters[0].properties[i].name);
        // The type is checked apart from the value, so that an int16 of 3 that came back as a
        // wider integer is noticed.
        EXPECT_EQ(width.properties[i].value.getType(),
                  written.parameters[0].properties[i].value.getType());
        EXPECT_TRUE(width.properties[i].value == written.parameters[0].properties[i].value)
            << width.properties[i].name.toUtf8();
    }
    EXPECT_EQ(width.unnamedGroups, std::vector<short>{7});
    EXPECT_TRUE(read.name == written.name);
}

// This value has its own test because NaN is unequal to itself, so the == of the round trip would
// fail even on a correct result. JSON has no number for it either, hence the quoted word.
TEST(ParameterFile, NotANumberIsKeptAsText) {
    ZrCollectionRecord written;
    ZrParameterRecord parameter;
    // The name cannot be left out, since parse refuses an empty one; the expression may stay
    // empty.
    parameter.name = L"p";
    parameter.properties = {{L"Odd", ZrDbEvalVariant(std::nan(""))}};
    written.parameters = {parameter};
    const std::string text = ZrParameterFile::format(written);
    EXPECT_THAT(text, HasSubstr("\"nan\""));
    ZrCollectionRecord read;
    ZrString error;
    ASSERT_EQ(ZrParameterFile::parse(text, read, error), Zrk::statusOk);
    EXPECT_TRUE(std::isnan(read.parameters[0].properties[0].value.realValue()));
}

// One row of the table. The text is complete input for parse, not a file name.
struct DamagedFile {
    // Also becomes the test's name, so it must stay unique after its spaces are turned into
    // underscores.
    const char* what;
    std::string text;
    const char* message; // part of the error
};

// Puts its arguments into the text as raw JSON, without quoting or escaping. That is how a row
// passes "\"1\"" to get a version that is a string. The defaults are valid, so a row breaks one
// part and the error can be put down to it.
std::string file(const std::string& parameters, const std::string& groups = "[]",
                 const std::string& version = "1") {
    return R"({"format": "zrparameter-collection", "version": )" + version + R"(, "groups": )" +
           groups + R"(, "parameters": )" + parameters + "}";
}

// The type is put in quotes but the value is not: 2.5 arrives as a number, and a text value has to
// bring its own quotes. The other fields of the parameter are valid.
std::string withProperty(const std::string& type, const std::string& value) {
    return file(R"([{"name": "a", "expression": "1", "groups": [],
                     "properties": [{"name": "p", "type": ")" +
                type + R"(", "value": )" + value + "}]}]");
}

// Takes the inside of a single parameter object, so that a row can leave a field out altogether.
std::string parameter(const std::string& fields) {
    return file("[{" + fields + "}]");
}

// Numeric rows sit just outside their range where the limit is the point: 2147483648 is 2^31 and
// 9223372036854775808 is 2^63, each one more than its signed type holds. The row of 100000
// brackets is balanced, valid JSON, so only a depth limit can refuse it. The oversized row is one
// byte over the limit and all blanks, so its message shows that size is judged before syntax.
const DamagedFile kDamagedFiles[] = {
    {"empty", "", "not JSON"},
    {"cut short", R"({"format": "zrparameter-collection", "version": 1, "groups": [)", "not JSON"},
    {"trailing text", file("[]") + " x", "not JSON"},
    {"an array", "[]", "expected an object"},
    {"no format", R"({"version": 1, "groups": [], "parameters": []})",
     "not a ZrParameter collection file"},
    {"another format",
     R"({"format": "someone-else", "version": 1, "groups": [], "parameters": []})",
     "not a ZrParameter collection file"},
    {"no version", R"({"format": "zrparameter-collection", "groups": [], "parameters": []})",
     "\"version\" is missing"},
    {"version 0", file("[]", "[]", "0"), "version: expected an integer from 1"},
    {"a newer version", file("[]", "[]", "2"), "this library reads up to version 1"},
    {"version as text", file("[]", "[]", "\"1\""), "version: expected an integer"},
    {"groups missing", R"({"format": "zrparameter-collection", "version": 1, "parameters": []})",
     "\"groups\" is missing"},
    {"groups an object", file("[]", "{}"), "groups: expected an array, found object"},
    {"a group a number", file("[]", "[\"Frame\", 3]"), "groups[1]: expected a string"},
    {"parameters a string", file("\"none\""), "parameters: expected an array, found string"},
    {"a parameter a number", file("[1]"), "parameters[0]: expected an object"},
    {"no name", parameter(R"("expression": "1", "properties": [], "groups": [])"),
     "parameters[0]: the field \"name\" is missing"},
    {"a name a number",
     parameter(R"("name": 5, "expression": "1", "properties": [], "groups": [])"),
     "parameters[0].name: expected a string, found number"},
    {"an empty name", parameter(R"("name": "", "expression": "1", "properties": [], "groups": [])"),
     "parameters[0].name: a parameter needs a name"},
    {"no expression", parameter(R"("name": "a", "properties": [], "groups": [])"),
     "\"expression\" is missing"},
    {"no properties", parameter(R"("name": "a", "expression": "1", "groups": [])"),
     "\"properties\" is missing"},
    {"a property a string",
     parameter(R"("name": "a", "expression": "1", "properties": ["p"], "groups": [])"),
     "parameters[0].properties[0]: expected an object"},
    {"a number beyond any double", withProperty("real", "9007E99254740993"), "number overflow"},
    {"an unknown type", withProperty("colour", "1"), "unknown type \"colour\""},
    {"int16 out of range", withProperty("int16", "40000"),
     "properties[0].value: expected an integer from -32768 to 32767"},
    {"int32 out of range", withProperty("int32", "2147483648"), "expected an integer"},
    {"int64 out of range", withProperty("int64", "9223372036854775808"), "expected an integer"},
    {"an integer given a fraction", withProperty("int32", "2.5"), "expected an integer"},
    {"a real given a word", withProperty("real", "\"many\""), "expected a number"},
    {"a text given a number", withProperty("text", "5"), "expected a string"},
    {"none given a value", withProperty("none", "1"), "a value of type none is null"},
    {"a group index out of range",
     parameter(R"("name": "a", "expression": "1", "properties": [], "groups": [40000])"),
     "parameters[0].groups[0]: expected an integer from -32768 to 32767"},
    {"a name given twice",
     file(R"([{"name": "a", "expression": "1", "properties": [], "groups": []},
              {"name": "a", "expression": "2", "properties": [], "groups": []}])"),
     "parameters[1]: the name \"a\" is given twice"},
    {"nested too deep", file(R"([{"name": "a", "expression": "1", "groups": [],
                                   "properties": [{"name": "p", "type": "text",
                                                   "value": [[["deep"]]]}]}])"),
     "nested deeper than"},
    {"deep nesting alone", std::string(100000, '[') + std::string(100000, ']'),
     "nested deeper than"},
    {"too large", std::string(ZrParameterFile::kMaxFileBytes + 1, ' '), "larger than"},
};

class DamagedFiles : public ::testing::TestWithParam<DamagedFile> {};

// The record is filled beforehand. Were it empty, a parse that cleared it or stored half a file
// before failing could go unnoticed.
TEST_P(DamagedFiles, AreRefusedWithAMessageAndChangeNothing) {
    ZrCollectionRecord record = everyKindOfValue();
    // Kept as text, because the record is handed to parse by reference and may be changed there.
    const std::string before = ZrParameterFile::format(record);
    ZrString error;
    EXPECT_EQ(ZrParameterFile::parse(GetParam().text, record, error), Zrk::statusInvalidInput);
    EXPECT_THAT(error.toUtf8(), HasSubstr(GetParam().message));
    EXPECT_EQ(ZrParameterFile::format(record), before);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedFiles, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // GoogleTest accepts letters, digits and underscores in a parameter's
                             // name, so "version 0" becomes version_0. The cast is needed because
                             // isalnum is undefined for a negative char.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(ParameterFile, MoreEntriesThanTheLimitAreRefused) {
    std::string groups = "[";
    // The <= is deliberate: it gives one entry more than the limit, 100001 where the limit is
    // 100000. At four bytes an entry the text is about 400 KB, which has to stay below
    // kMaxFileBytes or the size check would answer first.
    for (std::size_t i = 0; i <= ZrParameterFile::kMaxItems; ++i)
        groups += i ? ",\"g\"" : "\"g\"";
    groups += "]";
    ZrCollectionRecord record;
    ZrString error;
    EXPECT_EQ(ZrParameterFile::parse(file("[]", groups), record, error), Zrk::statusInvalidInput);
    EXPECT_THAT(error.toUtf8(), HasSubstr("groups: more than 100000 entries"));
}

TEST(ParameterFile, FieldsOfLaterVersionsAreIgnored) {
    ZrCollectionRecord record;
    ZrString error;
    // Has an unknown field at the top and another inside a parameter. The version stays 1, since a
    // higher one is refused outright.
    const std::string text =
        R"({"format": "zrparameter-collection", "version": 1, "groups": [], "unknown": {"a": 1},
            "parameters": [{"name": "a", "expression": "1", "properties": [], "groups": [],
                            "colour": "red"}]})";
    ASSERT_EQ(ZrParameterFile::parse(text, record, error), Zrk::statusOk) << error.toUtf8();
    ASSERT_EQ(record.parameters.size(), 1u);
    // A missing description reads as empty, whereas a missing name, expression, properties or
    // groups is an error.
    EXPECT_TRUE(record.parameters[0].description.isEmpty());
}

TEST(ParameterFile, WritesAndReadsAFile) {
    ZrTest::TemporaryFolder folder;
    // The umlaut checks that a name outside ASCII reaches the file system and is found again.
    const std::filesystem::path path = folder.path() / ZrOs::pathFromUtf8("Jürgen.json");
    ZrString error;
    ASSERT_EQ(ZrParameterFile::write(path, everyKindOfValue(), error), Zrk::statusOk);
    // Once a write has succeeded, no file with this suffix may be left beside the target.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".partial"));
    ZrCollectionRecord read;
    ASSERT_EQ(ZrParameterFile::read(path, read, error), Zrk::statusOk) << error.toUtf8();
    EXPECT_EQ(ZrParameterFile::format(read), ZrParameterFile::format(everyKindOfValue()));
}

TEST(ParameterFile, AFileThatCannotBeReadOrWrittenIsAnError) {
    ZrTest::TemporaryFolder folder;
    ZrCollectionRecord record;
    ZrString error;
    EXPECT_EQ(ZrParameterFile::read(folder.path() / "missing.json", record, error),
              Zrk::statusInvalidInput);
    EXPECT_THAT(error.toUtf8(), HasSubstr("cannot open"));
    // The parent folder does not exist, and write reports that instead of creating it.
    EXPECT_EQ(ZrParameterFile::write(folder.path() / "no-folder" / "x.json", record, error),
              Zrk::statusInvalidInput);
    EXPECT_THAT(error.toUtf8(), HasSubstr("cannot write"));
}

TEST(ParameterFile, AFileLargerThanTheLimitIsNotReadWhole) {
    ZrTest::TemporaryFolder folder;
    // Blanks alone are not JSON either, so the message tells which check stopped the read.
    folder.write("large.json", std::string(ZrParameterFile::kMaxFileBytes + 100, ' '));
    ZrCollectionRecord record;
    ZrString error;
    EXPECT_EQ(ZrParameterFile::read(folder.path() / "large.json", record, error),
              Zrk::statusInvalidInput);
    EXPECT_THAT(error.toUtf8(), HasSubstr("larger than"));
}

} // namespace
