// ParameterDelegate.h - the editors of the palette's cells.
//
// A cell that offers a value set shows a drop-down arrow; one click on it, or
// starting an edit, opens the list of its values, which sets the cell as soon
// as a value is chosen. An expression cell completes parameter names,
// functions and the predefined expressions while one types; every other cell
// gets a line edit. Return, Enter and Tab hand a typed edit over; a refused one
// keeps its editor open with the text typed and the reason beside it, until
// the user corrects it or presses Escape. The delegate remembers the editor
// that is open, so that the palette can close it.
// Read-only text and the mark of an invalid cell take their colours from the
// view's palette, so that a dark theme reads as well as a light one, and the
// mark shows through the selection. The current cell is framed within the
// selected row, so that F2 and Tab go where the user looks. Text cut to fit its
// cell is there whole as its tooltip.
#pragma once

#include <QAbstractItemDelegate>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>

class QLabel;
class QLineEdit;
class RefusalLabel;

class ParameterDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit ParameterDelegate(QObject* parent = nullptr);

    void setPredefinedExpressions(const QStringList& expressions);
    const QStringList& predefinedExpressions() const { return mPredefinedExpressions; }
    // The editor that is open, or null.
    QWidget* currentEditor() const { return mpEditor; }
    // The reason shown beside the open editor for its refused edit; null when none is.
    QLabel* refusalLabel() const;
    // While an open editor's edit is being handed over: keeps `reason` for it and
    // answers true, so that the editor stays open and shows it. False otherwise.
    bool takeRefusal(const QString& reason);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    // The option that paints `index`, starting from the view's `base`.
    QStyleOptionViewItem cellOption(const QStyleOptionViewItem& base,
                                    const QModelIndex& index) const;
    // Where a choice cell with the rectangle `cell` shows its drop-down arrow.
    static QRect arrowRect(const QRect& cell);

    // A cell whose text does not fit shows it whole as its tooltip; otherwise
    // the cell's own tooltip (the reason for a refusal) shows.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

signals:
    // A click on a choice cell's arrow: the view is to open the cell's editor.
    void editRequested(const QPersistentModelIndex& index);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handOver(QLineEdit* editor, QAbstractItemDelegate::EndEditHint hint);
    void drawArrow(QPainter* painter, const QStyleOptionViewItem& cell) const;
    static void drawCurrentFrame(QPainter* painter, const QStyleOptionViewItem& cell);
    static QStringList namesFor(const QModelIndex& index);

    QStringList mPredefinedExpressions;
    mutable QPointer<QWidget> mpEditor;
    QPointer<RefusalLabel> mpRefusal;
    QLineEdit* mpHandingOver = nullptr;
    QString mRefusal;
};
