// Describe.cpp - readable text for host values, for test logs and failure messages.
#include <zrparameter/testing/Describe.h>

#include <zrparameter/model/ZrParameter.h>

#include <sstream>

namespace ZrTest {

// Turns host values into short UTF-8 text. The describe() overloads do the formatting, and the
// PrintTo() functions at the end let GoogleTest print the same text in failed assertions. Quotes
// inside a text are not escaped.
std::string quoted(const ZrString& text) {
    std::string out(1, '"');
    out += text.toUtf8();
    out += '"';
    return out;
}

std::string describe(const ZrDbEvalVariant& value) {
    std::ostringstream out;
    switch (value.getType()) {
    case ZrDb::kDwgNull:
        out << "untyped";
        break;
    case ZrDb::kDwgReal:
        // The stream keeps its default of six significant digits, so 1234567.0 prints as
        // 1.23457e+06 and two close reals can look the same.
        out << "real " << value.realValue();
        break;
    case ZrDb::kDwgInt32:
        out << "int32 " << value.int32Value();
        break;
    case ZrDb::kDwgInt16:
        out << "int16 " << value.int16Value();
        break;
    case ZrDb::kDwgInt64:
        out << "int64 " << value.int64Value();
        break;
    case ZrDb::kDwgText:
        out << "text " << quoted(value.textValue());
        break;
    default:
        // Types without a case above show only their number, so no accessor is called for them.
        out << "type " << static_cast<int>(value.getType());
    }
    return out.str();
}

std::string describe(const ZrArray<short>& indexes) {
    std::string out = "[";
    for (int i = 0; i < indexes.length(); ++i) {
        if (i)
            out += ',';
        out += std::to_string(indexes[i]);
    }
    out += ']';
    return out;
}

std::string describe(const ZrParameter* parameter) {
    // A parameter that is itself named "null" reads the same as a null pointer.
    return parameter ? parameter->getName().toUtf8() : "null";
}

} // namespace ZrTest

// Stands outside ZrTest because GoogleTest finds it by argument-dependent lookup, in the global
// namespace of ZrString.
void PrintTo(const ZrString& text, std::ostream* out) {
    *out << ZrTest::quoted(text);
}

void PrintTo(const ZrDbEvalVariant& value, std::ostream* out) {
    *out << ZrTest::describe(value);
}
