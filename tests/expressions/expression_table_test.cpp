// ZrExpressionTable through parameters that use it: name checks, loop refusal,
// rename rewriting (and its refusal as a whole), evaluation order and the
// notifications of changed values, values without a value and why, and reactors
// that change the table while they are told.
#include <zrparameter/testing/AcceptingExpressionParameter.h>
#include <zrparameter/testing/RecordingParameterReactor.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// Checks a ZrExpressionTable from the side of the parameters built on it. The fixture's add names
// a cell, gives it an expression and only then attaches the shared recording reactor, so a cell's
// own first name and expression are not logged. A typical test builds a few cells, clears the
// event list, makes one change and compares expressions, value texts and the logged lines. Cells
// added by the fixture report into one list, which is what lets a test check the order of events
// across parameters.
std::string utf8(const ZrString& text) {
    return text.toUtf8();
}

// A parameter of the table that may refuse, on top of the table, every expression
// holding `refused`.
class Cell : public ZrTest::AcceptingExpressionParameter {
public:
    explicit Cell(ZrExpressionTable& table) : AcceptingExpressionParameter(table) {}

    Zrk::ErrorStatus validateExpression(const ZrString& text, ZrString& message) override {
        // An empty `refused` has to switch the rule off explicitly: searching for an empty string
        // succeeds at position 0 in any text, so without the first test a plain cell would refuse
        // everything.
        if (!refused.empty() && std::wstring(text.kwszPtr()).find(refused) != std::wstring::npos) {
            message = L"this cell takes no such expression";
            // The status differs from the statusInvalidInput of the table's own refusals, so a
            // test can tell which of the two said no.
            return Zrk::statusNotApplicable;
        }
        return AcceptingExpressionParameter::validateExpression(text, message);
    }

    std::wstring refused;
};

class ExpressionTable : public ::testing::Test {
protected:
    Cell* add(const wchar_t* name, const wchar_t* expression) {
        // Cells are held by pointer so that their addresses stay put when the vector grows; tests
        // keep raw pointers and compare them with what the table's find returns.
        cells.push_back(std::make_unique<Cell>(table));
        Cell* cell = cells.back().get();
        EXPECT_EQ(cell->setName(name), Zrk::statusOk) << utf8(name);
        EXPECT_EQ(cell->setExpression(expression), Zrk::statusOk) << utf8(expression);
        cell->addReactor(&log);
        return cell;
    }

    // Takes the cell out of the table only. The object stays in `cells`, so a test's pointer to it
    // remains valid, and deletion is not checked first: references to the cell may be left
    // dangling on purpose.
    void remove(Cell* cell) {
        ZrArray<ZrParameter*> leaving;
        leaving.append(cell);
        table.remove(leaving);
    }

    // Gives either the number or "#error: " with the reason, so one comparison covers both
    // outcomes.
    std::string text(const ZrParameter* parameter) const {
        return utf8(table.valueText(parameter));
    }

    // The parameterModified lines of the log, in order.
    std::vector<std::string> modified() const {
        std::vector<std::string> lines;
        for (const std::string& line : events)
            if (line.find("parameterModified") != std::string::npos)
                lines.push_back(line);
        return lines;
    }

    // The order of these members matters. They are destroyed in reverse, so the cells go first,
    // while the log they report to, its list and the table they were built on still exist.
    ZrExpressionTable table;
    std::vector<std::string> events;
    ZrTest::RecordingParameterReactor log{"", &events};
    std::vector<std::unique_ptr<Cell>> cells;
};

struct NameCase {
    const char* name;
    const char* message;
};

TEST_F(ExpressionTable, NamesMustReadAsNamesAndBeFree) {
    add(L"width", L"1");
    Cell* other = add(L"other", L"2");
    const NameCase cases[] = {
        {"", "A parameter name may not be empty."},
        {"a\tb", "A parameter name may not hold control characters."},
        {"2wide", "\"2wide\" is not a name: use letters, digits and '_'."},
        {"a-b", "\"a-b\" is not a name: use letters, digits and '_'."},
        {"sqrt", "\"sqrt\" is reserved for a function, a constant or a unit."},
        {"pi", "\"pi\" is reserved for a function, a constant or a unit."},
        {"mm", "\"mm\" is reserved for a function, a constant or a unit."},
        {"width", "\"width\" is taken by another parameter."},
    };
    // validateName only asks, so the cases do not affect one another and `other` can still be
    // found under its name at the end.
    for (const NameCase& c : cases) {
        ZrString message;
        EXPECT_EQ(table.validateName(other, ZrString::fromUtf8(c.name), message),
                  Zrk::statusInvalidInput)
            << c.name;
        EXPECT_EQ(utf8(message), c.message);
    }
    ZrString message;
    // A parameter's own current name does not count as taken.
    EXPECT_EQ(table.validateName(other, L"other", message), Zrk::statusOk);
    EXPECT_EQ(table.find(L"other"), other);
}

TEST_F(ExpressionTable, ExpressionsMustParseNameParametersAndEvaluate) {
    // a has to be 1 here: it makes a - 1 zero, and so the third case a division by zero.
    Cell* a = add(L"a", L"1");
    struct Case {
        const wchar_t* text;
        const char* message;
    } cases[] = {
        {L"2 *", "\"2 *\" does not parse: a number, a name or \"(\" is missing at the end "
                 "(character 4)."},
        {L"nope + 1", "There is no parameter \"nope\"."},
        {L"1 / (a - 1)", "\"1 / (a - 1)\" does not evaluate: division by zero."},
    };
    Cell* b = add(L"b", L"a");
    for (const Case& c : cases) {
        ZrString message;
        // The setter and the check must agree, and a refused expression must leave the old text in
        // place.
        EXPECT_EQ(b->setExpression(c.text), Zrk::statusInvalidInput) << utf8(c.text);
        EXPECT_EQ(b->validateExpression(c.text, message), Zrk::statusInvalidInput);
        // Messages count characters from one: "2 *" is three characters long, so its end is
        // character 4.
        EXPECT_EQ(utf8(message), c.message);
        EXPECT_EQ(utf8(b->getExpression()), "a");
    }
    // b still follows a after the refusals: 3 cm arrives as 30.
    EXPECT_EQ(a->setExpression(L"3 cm"), Zrk::statusOk);
    EXPECT_EQ(text(b), "30");
}

TEST_F(ExpressionTable, LoopsAreRefusedAndNamed) {
    Cell* a = add(L"a", L"1");
    add(L"b", L"a + 1");
    Cell* c = add(L"c", L"b * 2");
    const struct {
        const wchar_t* text;
        const char* loop;
    } cases[] = {
        {L"a", "a \u2192 a"},
        {L"b - 1", "a \u2192 b \u2192 a"},
        {L"2 * c", "a \u2192 c \u2192 b \u2192 a"},
    };
    for (const auto& loop : cases) {
        ZrString message;
        // The path starts at the parameter being changed and follows what uses what. With "2 * c",
        // a would use c, c uses b and b uses a, hence a, c, b, a.
        EXPECT_EQ(a->validateExpression(loop.text, message), Zrk::statusInvalidInput);
        EXPECT_EQ(utf8(message), std::string("\"").append(utf8(loop.text)) +
                                     "\" would make a loop: " + loop.loop + ".");
        EXPECT_EQ(a->setExpression(loop.text), Zrk::statusInvalidInput);
    }
    // The refusals left the chain as it was: a is 1, b is 2 and c is 4.
    EXPECT_EQ(utf8(a->getExpression()), "1");
    EXPECT_EQ(text(c), "4");
}

TEST_F(ExpressionTable, ARenameRewritesEveryReferenceAndChangesNoValue) {
    Cell* a = add(L"a", L"4");
    Cell* b = add(L"b", L"a*2 + a");
    Cell* c = add(L"c", L"sqrt( a )");
    add(L"d", L"7");
    // The list is compared as a whole below, so it must hold the events of the rename and nothing
    // older.
    events.clear();

    ASSERT_EQ(a->setName(L"x"), Zrk::statusOk);
    // Only the name is replaced; the spacing of the text survives, as in "sqrt( x )".
    EXPECT_EQ(utf8(b->getExpression()), "x*2 + x");
    EXPECT_EQ(utf8(c->getExpression()), "sqrt( x )");
    EXPECT_EQ(text(b), "12");
    EXPECT_EQ(text(c), "2");
    // The rewrites are told between the two events of the rename itself, so the first line still
    // carries the old name and the last one the new. There is no parameterModified line, since no
    // value changed, and d, which does not use a, hears nothing.
    EXPECT_THAT(events,
                ElementsAre("nameToBeChanged(a, \"x\")", "expressionToBeChanged(b, \"x*2 + x\")",
                            "expressionChanged(b, \"x*2 + x\")",
                            "expressionToBeChanged(c, \"sqrt( x )\")",
                            "expressionChanged(c, \"sqrt( x )\")", "nameChanged(x, \"x\")"));
    ZrArray<ZrParameter*> referrers;
    // The references now go by the new name but still lead to the same parameter, so b and c
    // remain its referrers.
    table.getReferrers(a, referrers);
    ASSERT_EQ(referrers.length(), 2);
    EXPECT_EQ(referrers[0], b);
    EXPECT_EQ(referrers[1], c);
    EXPECT_EQ(table.find(L"a"), nullptr);
}

TEST_F(ExpressionTable, ARenameThatARewriteWouldMakeInvalidIsRefusedWhole) {
    Cell* a = add(L"a", L"4");
    // c would accept the rewrite and was added before b. Rewriting one referrer at a time could
    // change c before b refuses.
    Cell* c = add(L"c", L"a + 1");
    Cell* b = add(L"b", L"a * 2");
    b->refused = L"span";
    events.clear();

    ZrString message;
    // The refusing cell's own status and message come through: the status unchanged, the message
    // wrapped in one that names the rename and the cell.
    EXPECT_EQ(a->validateName(L"span", message), Zrk::statusNotApplicable);
    EXPECT_EQ(utf8(message), "Renaming \"a\" to \"span\" would change the expression of \"b\", "
                             "which refuses it: this cell takes no such expression");
    EXPECT_EQ(a->setName(L"span"), Zrk::statusNotApplicable);
    EXPECT_EQ(utf8(a->getName()), "a");
    EXPECT_EQ(utf8(c->getExpression()), "a + 1") << "the rewrites are checked before any is made";
    EXPECT_EQ(utf8(b->getExpression()), "a * 2");
    EXPECT_EQ(table.find(L"a"), a);
    EXPECT_EQ(table.find(L"span"), nullptr);
    EXPECT_EQ(events.size(), 2u) << "nameToBeChanged and changeFailed, from a alone";

    // The table's own rules refuse a rewrite too: here one that grows too long.
    std::wstring many = L"a";
    // Stops at 9997 characters holding 4999 uses of a, just under the limit of 10000. Renaming a
    // to a six-letter name adds five characters per use, which goes far beyond it.
    while (many.size() + 4 <= static_cast<std::size_t>(ZrExpression::kMaxLength))
        many += L"+a";
    ASSERT_EQ(c->setExpression(many.c_str()), Zrk::statusOk);
    // `refused` does not match this name, so the refusal comes from the table's length rule, with
    // its own status.
    EXPECT_EQ(a->setName(L"longer"), Zrk::statusInvalidInput);
    EXPECT_EQ(utf8(a->getName()), "a");
    b->refused.clear();
    // A one-letter name for another leaves c's length as it was, so the same long expression no
    // longer stands in the way.
    EXPECT_EQ(a->setName(L"z"), Zrk::statusOk);
    EXPECT_EQ(utf8(b->getExpression()), "z * 2");
}

TEST_F(ExpressionTable, ValuesAreComputedInDependencyOrderAndEachChangeIsToldOnce) {
    Cell* a = add(L"a", L"1");
    // b, c and d start as constants so that their references can be made later, in an order that
    // differs from the order of evaluation.
    Cell* b = add(L"b", L"0");
    Cell* c = add(L"c", L"0");
    Cell* d = add(L"d", L"0");
    add(L"unmoved", L"a * 0");
    add(L"apart", L"5");
    // References made against the order of addition: d uses b and c before they use a.
    ASSERT_EQ(d->setExpression(L"b + c + b"), Zrk::statusOk);
    ASSERT_EQ(c->setExpression(L"a * 2 + b"), Zrk::statusOk);
    // With a at 1, b is 2, c is 1 * 2 + 2 = 4 and d is 2 + 4 + 2 = 8.
    ASSERT_EQ(b->setExpression(L"a + 1"), Zrk::statusOk);
    EXPECT_EQ(text(d), "8");
    events.clear();

    // With a at 10, b is 11, c is 20 + 11 = 31 and d is 11 + 31 + 11 = 53. Computing d before c
    // would mix in the old value of c.
    ASSERT_EQ(a->setExpression(L"10"), Zrk::statusOk);
    EXPECT_EQ(text(b), "11");
    EXPECT_EQ(text(c), "31");
    EXPECT_EQ(text(d), "53");
    // Each value that changed, once, after the values it uses; the unmoved and the
    // unrelated parameters hear nothing.
    EXPECT_THAT(modified(), ElementsAre("parameterModified(a)", "parameterModified(b)",
                                        "parameterModified(c)", "parameterModified(d)"));
    // The setter reports its own completion last, after the dependents have been told.
    EXPECT_EQ(events.back(), "expressionChanged(a, \"10\")");
}

// The table keeps small trees in a compact copy of its own and evaluates larger
// ones from the parsed expression: whatever the size and shape, a value and a
// fault are the expression's own, before and after the values it uses change.
TEST_F(ExpressionTable, TreesOfEverySizeEvaluateAsTheirExpression) {
    Cell* a = add(L"a", L"5");
    Cell* b = add(L"b", L"2");
    Cell* x = add(L"x", L"0");
    const wchar_t* const cases[] = {L"a",           L"7",         L"-a",         L"a + 0.5",
                                    L"2 * a",       L"a * b",     L"-a + 1",     L"1 + 2",
                                    L"a - b - 1",   L"1 + 2 * a", L"b % a",      L"a / b",
                                    L"sqrt(a - 4)", L"min(a, b)", L"pi * a",     L"a ^ b - 1",
                                    L"-(a * b)",    L"ln(b)",     L"a / (b + 2)"};
    // The first pair lets all the cases evaluate. The second turns some into faults: a / b divides
    // by zero, sqrt(a - 4) takes the root of -7 and ln(b) the logarithm of 0.
    const struct {
        const wchar_t* a;
        const wchar_t* b;
        double values[2];
    } steps[] = {{L"5", L"2", {5, 2}}, {L"-3", L"0", {-3, 0}}};
    for (const wchar_t* text : cases) {
        // The previous case left a at -3 and b at 0. An expression that does not evaluate is
        // refused when set, so "a / b" could not be given to x before these are put back.
        ASSERT_EQ(a->setExpression(steps[0].a), Zrk::statusOk);
        ASSERT_EQ(b->setExpression(steps[0].b), Zrk::statusOk);
        ASSERT_EQ(x->setExpression(text), Zrk::statusOk) << utf8(text);
        // A separately parsed copy serves as the reference; the table is not involved in its
        // result.
        const ZrExpression expression = ZrExpression::parse(text);
        for (const auto& step : steps) {
            ASSERT_EQ(a->setExpression(step.a), Zrk::statusOk);
            ASSERT_EQ(b->setExpression(step.b), Zrk::statusOk);
            std::vector<double> values;
            // Values go by the order in which names first appear, and "b % a" lists b first, so
            // they are matched by name and not by position.
            for (int i = 0; i < expression.nameCount(); ++i)
                values.push_back(utf8(expression.name(i)) == "a" ? step.values[0] : step.values[1]);
            double expected = 0.0;
            const ZrExpressionFault fault = expression.evaluate(values.data(), expected);
            double value = 0.0;
            const bool computed = table.value(x, value);
            // Success and fault must both agree with the reference, and a computed value must
            // equal it exactly, without a tolerance.
            EXPECT_EQ(computed, fault == ZrExpressionFault::kNone) << utf8(text);
            if (computed)
                EXPECT_EQ(value, expected) << utf8(text);
            else
                EXPECT_EQ(utf8(table.errorReason(x)), utf8(ZrExpressionFaultText(fault)))
                    << utf8(text);
        }
    }
}

// A name with more referrers than the table keeps in place and an expression with
// more names, through removals that shrink the lists again and new parameters that
// take the places of the removed ones.
TEST_F(ExpressionTable, ManyReferrersAndNamesSurviveRemovalAndReuse) {
    Cell* a = add(L"a", L"1");
    std::vector<Cell*> users;
    for (int k = 1; k <= 5; ++k)
        users.push_back(
            add((L"u" + std::to_wstring(k)).c_str(), (L"a + " + std::to_wstring(k)).c_str()));
    // The users are 2, 3, 4, 5 and 6, which add up to 20.
    Cell* sum = add(L"sum", L"u1 + u2 + u3 + u4 + u5");
    EXPECT_EQ(text(sum), "20");
    // Indexes 1 and 3 are u2 and u4. Both names are now missing, and the error gives the one that
    // comes first in the sum.
    remove(users[1]);
    remove(users[3]);
    EXPECT_EQ(text(sum), "#error: no parameter is named \"u2\"");

    // The new parameters are picked up by name, without touching the sum's expression: u2 is 10
    // and u4 is 10 - 1 = 9, so the sum is 2 + 10 + 4 + 9 + 6 = 31.
    add(L"u2", L"a * 10");
    add(L"u4", L"u2 - a");
    EXPECT_EQ(text(sum), "31");
    ZrArray<ZrParameter*> referrers;
    table.getReferrers(a, referrers);
    // u1, u3, u5 and the two new ones.
    EXPECT_EQ(referrers.length(), 5);
    events.clear();
    ASSERT_EQ(a->setExpression(L"2"), Zrk::statusOk);
    // 3 + 20 + 5 + 18 + 7.
    EXPECT_EQ(text(sum), "53");
    // Users that do not depend on each other may be told in any order; the sum uses them all and
    // so must come last, which the next check pins down.
    EXPECT_THAT(modified(),
                ::testing::UnorderedElementsAre("parameterModified(a)", "parameterModified(u1)",
                                                "parameterModified(u2)", "parameterModified(u3)",
                                                "parameterModified(u4)", "parameterModified(u5)",
                                                "parameterModified(sum)"));
    EXPECT_EQ(modified().back(), "parameterModified(sum)");
}

TEST_F(ExpressionTable, ValuesThatCannotBeComputedSayWhy) {
    Cell* a = add(L"a", L"2");
    Cell* b = add(L"b", L"10 / a");
    Cell* c = add(L"c", L"b + 1");
    // A change is judged by the changed expression alone. That b can no longer be computed does
    // not stop it.
    ASSERT_EQ(a->setExpression(L"0"), Zrk::statusOk) << "a's own value is fine";
    EXPECT_EQ(text(b), "#error: division by zero");
    EXPECT_EQ(text(c), "#error: \"b\" has no value");
    ZrDbEvalVariant value(L"untouched");
    // On failure getValue leaves the caller's variant as it was.
    EXPECT_EQ(c->getValue(value), Zrk::statusInvalidInput);
    EXPECT_EQ(value, ZrDbEvalVariant(L"untouched"));
    // A name without a value is accepted: the fault is the other parameter's.
    EXPECT_EQ(c->setExpression(L"b * 2"), Zrk::statusOk);

    ZrString message;
    ZrArray<ZrParameter*> leaving;
    leaving.append(a);
    EXPECT_EQ(table.checkDeletion(leaving, message), Zrk::statusInvalidInput);
    EXPECT_EQ(utf8(message), "\"b\" still uses \"a\".");
    events.clear();
    // The check above only reports; removal goes ahead regardless, which is how a name comes to be
    // missing.
    remove(a);
    EXPECT_EQ(text(b), "#error: no parameter is named \"a\"");
    EXPECT_EQ(text(c), "#error: \"b\" has no value");
    // b's reason went from the division to the missing name, and a new reason counts as a change
    // even though there was no value before or after.
    EXPECT_THAT(modified(), ElementsAre("parameterModified(b)"))
        << "c still has no value, for the same reason";

    // An expression that was not set reads as an empty text, whose error stands at position 0,
    // shown as character 1.
    Cell fresh(table);
    EXPECT_EQ(utf8(table.valueText(&fresh)), "#error: the expression is empty (character 1)");
}

TEST_F(ExpressionTable, ALoopMadeByRenamingHasNoValueAndNamesTheLoop) {
    Cell* r = add(L"r", L"1");
    Cell* c = add(L"c", L"r * 2");
    Cell* b = add(L"b", L"c + 1");
    // Setting an expression refuses a loop, so one is made the other way round: c is left with a
    // name that nobody holds, and a parameter that uses c then takes that name.
    remove(r);
    EXPECT_EQ(text(c), "#error: no parameter is named \"r\"");

    ASSERT_EQ(b->setName(L"r"), Zrk::statusOk); // c now uses b, which uses c
    // The path begins at the parameter that is asked, so the two members of the loop describe it
    // from different ends.
    EXPECT_EQ(text(c), "#error: loop: c \u2192 r \u2192 c");
    EXPECT_EQ(text(b), "#error: loop: r \u2192 c \u2192 r");

    // A self-reference the same way.
    Cell* q = add(L"q", L"5");
    Cell* p = add(L"p", L"q * 2");
    remove(q);
    ASSERT_EQ(p->setName(L"q"), Zrk::statusOk);
    EXPECT_EQ(text(p), "#error: loop: q \u2192 q");

    // Breaking the loop brings the values back.
    ASSERT_EQ(c->setExpression(L"5"), Zrk::statusOk);
    EXPECT_EQ(text(b), "6");
}

TEST_F(ExpressionTable, AReactorMayDeleteAParameterWhileTheValuesAreTold) {
    Cell* a = add(L"a", L"1");
    Cell* b = add(L"b", L"a + 1");
    Cell* c = add(L"c", L"a + 2");
    ZrTest::RecordingParameterReactor deleter;
    deleter.onEvent = [&](const std::string& line) {
        // Reacts to the first parameterModified line only: rfind from 0 tests for a prefix, and c
        // is null once it has been deleted.
        if (line.rfind("parameterModified", 0) != 0 || !c)
            return;
        c->removeReactor(&log);
        // The table lets go of c before erase_if destroys the object; the other way round, the
        // table would be left holding a dangling pointer.
        remove(c);
        std::erase_if(cells, [&](const auto& cell) { return cell.get() == c; });
        c = nullptr;
    };
    b->addReactor(&deleter);
    events.clear();
    ASSERT_EQ(a->setExpression(L"5"), Zrk::statusOk);
    b->removeReactor(&deleter);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(text(b), "6");
    EXPECT_EQ(table.find(L"c"), nullptr);
    // c also uses a and would have been told after b. It must be dropped from the round already
    // under way, not visited after its destruction.
    EXPECT_THAT(modified(), ElementsAre("parameterModified(a)", "parameterModified(b)"));
}

TEST_F(ExpressionTable, AReactorMayChangeAnotherExpressionWhileTold) {
    Cell* a = add(L"a", L"1");
    Cell* b = add(L"b", L"a + 1");
    Cell* d = add(L"d", L"0");
    Cell* f = add(L"f", L"d * 3");
    ZrTest::RecordingParameterReactor follower;
    follower.onEvent = [&](const std::string& line) {
        // The whole line is compared, so the events that follow from changing d do not set this
        // off again.
        if (line == "parameterModified(b)")
            d->setExpression(L"b * 10");
    };
    b->addReactor(&follower);
    ASSERT_EQ(a->setExpression(L"2"), Zrk::statusOk);
    b->removeReactor(&follower);
    // b becomes 3, the reactor then makes d 30, and f must follow the nested change: 30 * 3.
    EXPECT_EQ(text(f), "90");
}

} // namespace
