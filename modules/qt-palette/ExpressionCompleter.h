// ExpressionCompleter.h - what the expression editor offers while one types.
//
// Two kinds of completion in one list: the host's predefined expressions that
// contain the whole text typed (in any case) replace the text; the parameter
// names and the expression functions that start with the word being typed
// replace that word, a function with its opening parenthesis. The list is made
// afresh at each keystroke; the line edit takes the chosen entry's whole text.
#pragma once

#include <QCompleter>
#include <QStringList>

class QLineEdit;
class QStandardItemModel;

class ExpressionCompleter : public QCompleter {
    Q_OBJECT

public:
    // Completes `line`, offering `names` (the parameters that the expression may
    // name), the functions and `predefined`.
    ExpressionCompleter(QLineEdit* line, const QStringList& names, const QStringList& predefined);

    QString pathFromIndex(const QModelIndex& index) const override;

private:
    struct Word {
        int start = 0;
        int length = 0;
    };

    void offer(const QString& text, int cursor);
    void add(const QString& shown, const QString& result, int cursor);
    static Word wordBefore(const QString& text, int cursor);

    QLineEdit* mpLine;
    QStandardItemModel* mpEntries;
    QStringList mNames;
    QStringList mFunctions;
    QStringList mPredefined;
};
