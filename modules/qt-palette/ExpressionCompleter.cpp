// ExpressionCompleter.cpp - what the expression editor offers while one types.
#include "ExpressionCompleter.h"

#include "QtText.h"

#include <zrparameter/ZrParameters.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {

// The whole text an entry makes, and where the cursor goes then.
constexpr int kResultRole = Qt::UserRole + 1;
constexpr int kCursorRole = Qt::UserRole + 2;

bool continuesName(QChar c) {
    return c == QLatin1Char('_') || (c.unicode() < 128 && c.isLetterOrNumber());
}

} // namespace

ExpressionCompleter::ExpressionCompleter(QLineEdit* line, const QStringList& names,
                                         const QStringList& predefined)
    : QCompleter(line), mpLine(line), mpEntries(new QStandardItemModel(this)), mNames(names),
      mPredefined(predefined) {
    for (const ZrString& function : ZrExpression::functionNames())
        mFunctions << toQString(function);
    mNames.sort(Qt::CaseInsensitive);
    setModel(mpEntries);
    setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    setCompletionRole(kResultRole);
    setCaseSensitivity(Qt::CaseInsensitive);
    // The line edit asks for the popup once the text changed; the list must be ready by then.
    connect(line, &QLineEdit::textEdited, this,
            [this](const QString& text) { offer(text, mpLine->cursorPosition()); });
    // The line edit takes only a completion that extends its text; a word
    // replaced inside the text is set here, after it.
    connect(this, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) {
                mpLine->setText(index.data(kResultRole).toString());
                mpLine->setCursorPosition(index.data(kCursorRole).toInt());
            });
    line->setCompleter(this);
}

QString ExpressionCompleter::pathFromIndex(const QModelIndex& index) const {
    return index.data(kResultRole).toString();
}

// A name starts with a letter or "_"; a word that starts with a digit is a number.
ExpressionCompleter::Word ExpressionCompleter::wordBefore(const QString& text, int cursor) {
    int start = cursor;
    while (start > 0 && continuesName(text.at(start - 1)))
        --start;
    if (start == cursor || text.at(start).isDigit())
        return Word{cursor, 0};
    return Word{start, cursor - start};
}

void ExpressionCompleter::offer(const QString& text, int cursor) {
    mpEntries->clear();
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty())
        for (const QString& expression : mPredefined)
            if (expression.contains(trimmed, Qt::CaseInsensitive) && expression != text)
                add(expression, expression, static_cast<int>(expression.size()));
    const Word word = wordBefore(text, cursor);
    if (word.length == 0)
        return;
    const QString typed = text.mid(word.start, word.length);
    auto offerWord = [&](const QString& shown, const QString& inserted) {
        if (!shown.startsWith(typed, Qt::CaseInsensitive) || inserted == typed)
            return;
        const QString result = text.left(word.start) + inserted + text.mid(cursor);
        add(shown, result, word.start + static_cast<int>(inserted.size()));
    };
    for (const QString& name : mNames)
        offerWord(name, name);
    for (const QString& function : mFunctions)
        offerWord(function + QStringLiteral("()"), function + QLatin1Char('('));
}

void ExpressionCompleter::add(const QString& shown, const QString& result, int cursor) {
    auto* entry = new QStandardItem(shown);
    entry->setData(result, kResultRole);
    entry->setData(cursor, kCursorRole);
    entry->setEditable(false);
    mpEntries->appendRow(entry);
}
