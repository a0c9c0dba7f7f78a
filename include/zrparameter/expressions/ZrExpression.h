/// @file
/// ZrExpression.h - an expression over numbers and parameter names, parsed once.
///
/// Defines ZrExpression, the parsed form of a parameter's expression text, with the
/// units its numbers may carry (ZrLengthUnit), the error that a text which does not
/// parse reports (ZrExpressionError) and the faults of an evaluation
/// (ZrExpressionFault). ZrExpressionTable builds on it for a whole collection.
#pragma once

#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrString.h>

/// The length unit in which a collection keeps its values: numbers written with a
/// length suffix are converted to it.
enum class ZrLengthUnit : int {
    kMillimetre = 0, ///< `mm`; the default.
    kCentimetre = 1, ///< `cm`.
    kMetre = 2,      ///< `m`.
    kInch = 3,       ///< `in`, 25.4 mm.
    kFoot = 4,       ///< `ft`, 304.8 mm.
};

/// Why a text does not parse: where, and what is wrong there.
struct ZR_PARAMETER_API ZrExpressionError {
    /// The position of the fault: a 0-based index of a wide character of the text, the
    /// text's length for a fault at its end; -1 when there is no error.
    int position = -1;
    /// What is wrong, in a sentence for the user, without the position: "a number, a
    /// name or "(" is missing". Empty when there is no error.
    ZrString message;
};

/// Why an evaluation gave no value.
enum class ZrExpressionFault : int {
    kNone = 0,         ///< The evaluation gave a value.
    kNotParsed,        ///< The expression did not parse (ZrExpression::error()).
    kDivisionByZero,   ///< `/` or `%` by zero.
    kNegativeRoot,     ///< `sqrt` of a negative number.
    kOutsideUnitRange, ///< `asin` or `acos` of a number outside -1 to 1.
    kNonPositiveLog,   ///< `ln` or `log10` of a number that is not positive.
    kNoRealPower,      ///< `^` or `pow` without a real result (a negative base and a
                       ///< fractional exponent, or zero to a negative power).
    kNotFinite,        ///< A result too large for a number.
};

/// The user's text for `fault`, in lower case without a full stop ("division by
/// zero"); empty for kNone.
ZR_PARAMETER_API ZrString ZrExpressionFaultText(ZrExpressionFault fault);

/// An expression parsed once into a tree, which is then evaluated as often as needed.
///
/// **What it reads.**
/// - Numbers in decimal or exponent notation (`12`, `2.5`, `.5`, `1e3`).
/// - `+ - * / ^ %`, unary minus (and plus), parentheses. `^` binds tightest and to the
///   right (`2^3^2` is 512), and unary minus binds less tightly than `^` (`-2^2` is
///   -4); `* / %` come next, then `+ -`, both left to right. `%` is the remainder
///   with the sign of its left operand.
/// - The functions `sin cos tan asin acos atan sqrt abs floor ceil round exp ln log10`
///   of one argument, `atan2(y, x)` and `pow(x, y)` of two, and `min max` of two or
///   more. Trigonometric functions take radians and the inverse ones give radians.
/// - The constants `pi` and `e`.
/// - Names of parameters: a letter or `_`, then letters, digits and `_` (ASCII). The
///   names of functions, constants and units are reserved (isReservedName()).
/// - A unit after a number: lengths `mm cm m in ft`, converted to the base length unit
///   given to parse(); angles `deg rad`, converted to radians. So with millimetres as
///   base units `2 cm + 5` is 25, and `90 deg` is pi/2. A number without a unit is
///   taken in base units as it is.
///
/// **Limits.** Work is bounded for any text: a text longer than kMaxLength characters
/// or nested deeper than kMaxDepth levels (parentheses, unary signs, powers, function
/// calls) does not parse, with an error that says so. Parsing and evaluation take time
/// linear in the text's length, and neither recurses deeper than kMaxDepth.
///
/// **Names.** names() lists each name the text refers to once, in the order of first
/// appearance; evaluate() takes their values in that order.
class ZR_PARAMETER_API ZrExpression {
public:
    /// The limits, as enumerators rather than static data members, so that a
    /// caller may bind them to a reference even where the class is imported
    /// from a DLL.
    enum Limits : int {
        kMaxLength = 10000, ///< The longest text that parses, in wide characters.
        kMaxDepth = 64,     ///< The deepest nesting that parses.
    };

    /// The empty expression, which does not parse ("the expression is empty").
    ZrExpression();
    /// Parses `text`, converting numbers with a length unit to `baseUnit`.
    static ZrExpression parse(const ZrString& text,
                              ZrLengthUnit baseUnit = ZrLengthUnit::kMillimetre);
    /// @{
    /// Copies or moves the parsed tree. A moved-from expression is the empty one.
    ZrExpression(const ZrExpression& other);
    ZrExpression(ZrExpression&& other) noexcept;
    ZrExpression& operator=(const ZrExpression& other);
    ZrExpression& operator=(ZrExpression&& other) noexcept;
    /// @}
    /// Releases the tree.
    ~ZrExpression();

    /// The text as given to parse().
    const ZrString& text() const;
    /// True when the text parsed; evaluate() then gives a value or a fault.
    bool isValid() const;
    /// Where and why the text does not parse; position -1 and no message when it did.
    const ZrExpressionError& error() const;

    /// The number of distinct names the expression refers to.
    int nameCount() const;
    /// Name `index` (0 to nameCount() - 1), in the order of first appearance.
    const ZrString& name(int index) const;
    /// The index of `name` in names(), or -1 when the expression does not refer to it.
    int indexOfName(const ZrString& name) const;

    /// The text with every reference to `oldName` written as `newName` and everything
    /// else kept as it was, blanks included. The text itself when it does not parse or
    /// does not refer to `oldName`.
    ZrString renamed(const ZrString& oldName, const ZrString& newName) const;

    /// Evaluates the tree with `values[i]` as the value of name(i); `values` may be null
    /// when there are no names. kNone with `result` set, or the fault with `result`
    /// unchanged. Never recurses.
    ZrExpressionFault evaluate(const double* values, double& result) const;

    /// True for the words a parameter may not be named: the functions, `pi`, `e` and
    /// the unit suffixes.
    static bool isReservedName(const ZrString& name);
    /// The names of the functions an expression may call (`sin`, `atan2`, `min`, ...),
    /// in a fixed order, for editors that offer them while one types.
    static ZrArray<ZrString> functionNames();
    /// True for a text that reads as a name: a letter or `_`, then letters, digits and
    /// `_` (ASCII), and not empty.
    static bool isName(const ZrString& text);

private:
    struct Program;
    // The library's own code reads the parsed tree where it is.
    friend struct ZrExpressionAccess;
    explicit ZrExpression(Program* program);
    Program* mpProgram;
};
