// ParameterDelegate.h - the editors of the palette's cells.
//
// A cell that offers a value set gets a drop-down of its values, which sets the
// cell as soon as a value is chosen; an expression cell completes the
// predefined expressions while one types; every other cell gets a line edit.
// The delegate remembers the editor that is open, so that the palette can close it.
// Read-only text and the mark of an invalid cell take their colours from the
// view's palette, so that a dark theme reads as well as a light one, and the
// mark shows through the selection. Text cut to fit its cell is there whole as
// its tooltip.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>

class ParameterDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit ParameterDelegate(QObject* parent = nullptr);

    void setPredefinedExpressions(const QStringList& expressions);
    const QStringList& predefinedExpressions() const { return mPredefinedExpressions; }
    // The editor that is open, or null.
    QWidget* currentEditor() const { return mpEditor; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    // The option that paints `index`, starting from the view's `base`.
    QStyleOptionViewItem cellOption(const QStyleOptionViewItem& base,
                                    const QModelIndex& index) const;

    // A cell whose text does not fit shows it whole as its tooltip; otherwise
    // the cell's own tooltip (the reason for a refusal) shows.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QStringList mPredefinedExpressions;
    mutable QPointer<QWidget> mpEditor;
};
