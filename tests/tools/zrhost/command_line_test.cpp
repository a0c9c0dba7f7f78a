// The words of a session line: plain words, comments, and quoted arguments.
#include "CommandLine.h"
#include "Session.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Split {
    const char* line;
    std::vector<std::string> words;
};

// A '#' outside quotes starts a comment even in the middle of a word, so "1# a comment" gives "1".
// A quote opens an argument only at the start of a word, which is why 5" stays as typed. Inside
// quotes a backslash is dropped only before a quote or another backslash: C:\dir\\share becomes
// C:\dir\share.
TEST(CommandLine, SplitsWordsCommentsAndQuotedArguments) {
    const Split cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"# only a comment", {}},
        {"add width  12.5\r", {"add", "width", "12.5"}},
        {"add width 1# a comment", {"add", "width", "1"}},
        {"save \"a #1  file.json\"", {"save", "a #1  file.json"}},
        {"save \"a\" # then a comment", {"save", "a"}},
        {"save \"a\"# then a comment", {"save", "a"}},
        {"describe w \"say \\\"hi\\\"\"", {"describe", "w", "say \"hi\""}},
        {"open \"C:\\dir\\\\share\"", {"open", "C:\\dir\\share"}},
        {"describe w \"\"", {"describe", "w", ""}},
        {"describe w 5\" long", {"describe", "w", "5\"", "long"}},
        {"describe w \"two\" \"words\"", {"describe", "w", "two", "words"}},
    };
    for (const Split& split : cases) {
        // Starts with a stale word to prove that the split clears the list, even for an empty
        // line.
        std::vector<std::string> words{"left over"};
        std::string why;
        EXPECT_TRUE(splitCommandLine(split.line, words, why)) << split.line << ": " << why;
        EXPECT_EQ(words, split.words) << split.line;
    }
}

// Columns count from 1: in save "a"b the opening quote is column 6 and the b is column 9. In the
// second case the backslash escapes the last quote, so the argument stays open.
TEST(CommandLine, AnUnclosedOrRunOnQuoteIsAnError) {
    const std::pair<const char*, const char*> cases[] = {
        {"save \"a #1  file.json", "the quoted argument has no closing '\"' (column 6)"},
        {"save \"ends in a backslash\\\"", "the quoted argument has no closing '\"' (column 6)"},
        {"save \"a\"b", "a space must follow the closing '\"' of a quoted argument (column 9)"},
    };
    for (const auto& [line, message] : cases) {
        std::vector<std::string> words;
        std::string why;
        EXPECT_FALSE(splitCommandLine(line, words, why)) << line;
        EXPECT_EQ(why, message) << line;
    }
}

// Quoting and splitting must be inverses. A text ending in a backslash is the delicate case, since
// a single one would escape the closing quote.
TEST(CommandLine, AQuotedArgumentReadsBackAsTheText) {
    for (const std::string text : {"plain", "", "a #1  file.json", "say \"hi\"", "C:\\dir\\",
                                   "\"quoted\"", "tab\there", "x#y"}) {
        std::vector<std::string> words;
        std::string why;
        ASSERT_TRUE(splitCommandLine("save " + quoteArgument(text), words, why)) << text << why;
        EXPECT_EQ(words, (std::vector<std::string>{"save", text}));
    }
    // Text that already splits as one word comes back unquoted, even with a quote inside it.
    EXPECT_EQ(quoteArgument("plain"), "plain");
    EXPECT_EQ(quoteArgument("5\""), "5\"");
}

TEST(CommandLine, HelpAndTheSessionKnowTheQuotedForm) {
    std::ostringstream out;
    {
        // The inner block ends the session before the manager is destroyed below.
        SessionContext context;
        context.fileCommands = true;
        Session session(std::move(context), out);
        session.execute("help");
        session.execute("describe \"unclosed");
        EXPECT_EQ(session.errorCount(), 1);
    }
    ZrParameterManager::destroy();
    const std::string text = out.str();
    EXPECT_NE(text.find("  save FILE\n"), std::string::npos) << text;
    EXPECT_NE(text.find("an argument in double quotes may hold spaces and '#'"), std::string::npos);
    EXPECT_NE(text.find("inside the quotes \\\" stands for \" and \\\\ for \\."),
              std::string::npos);
    EXPECT_NE(text.find("error: line 2: the quoted argument has no closing '\"' (column 10)"),
              std::string::npos)
        << text;
}

} // namespace
