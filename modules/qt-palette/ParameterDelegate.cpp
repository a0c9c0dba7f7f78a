// ParameterDelegate.cpp - the editors of the palette's cells.
#include "ParameterDelegate.h"

#include "ExpressionCompleter.h"
#include "ParameterFilterModel.h"
#include "ParameterTableModel.h"
#include "QtText.h"
#include "RefusalLabel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include <optional>

namespace {

// `from` moved towards `to` by `share` (0 to 1).
QColor mix(const QColor& from, const QColor& to, double share) {
    // Each channel is interpolated on its own: black to white with a share of 0.4 gives 0.4 in all
    // three. The alpha of both colours is dropped, so the result is opaque.
    return QColor::fromRgbF(
        static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

const QColor kInvalidRed(220, 40, 40);

// The keys that hand an edit over, and where the view goes next.
std::optional<QAbstractItemDelegate::EndEditHint> handOverHint(const QKeyEvent& key) {
    // Escape is not listed, so eventFilter leaves it to the base class, which closes the editor
    // without handing the text over.
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QAbstractItemDelegate::SubmitModelCache;
    case Qt::Key_Tab:
        return QAbstractItemDelegate::EditNextItem;
    case Qt::Key_Backtab:
        return QAbstractItemDelegate::EditPreviousItem;
    default:
        return std::nullopt;
    }
}

bool hasChoices(const QModelIndex& index) {
    // A cell with no data for this role yields an empty list, and so counts as a plain text cell.
    return !index.data(ParameterTableModel::kChoicesRole).toStringList().isEmpty();
}

} // namespace

ParameterDelegate::ParameterDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QLabel* ParameterDelegate::refusalLabel() const {
    // The label outlives a change of editor, so it counts only while it belongs to the editor now
    // open.
    return mpEditor && mpRefusal && mpRefusal->editor() == mpEditor ? mpRefusal.data() : nullptr;
}

bool ParameterDelegate::takeRefusal(const QString& reason) {
    // Set only while handOver emits commitData. A refusal at another moment, including one caused
    // by a drop-down's choice, is left to the caller.
    if (!mpHandingOver)
        return false;
    // handOver takes an empty mRefusal for success, so the reason must have text for the editor to
    // stay open. A second refusal in the same hand-over replaces the first.
    mRefusal = reason;
    return true;
}

QStyleOptionViewItem ParameterDelegate::cellOption(const QStyleOptionViewItem& base,
                                                   const QModelIndex& index) const {
    QStyleOptionViewItem option = base;
    initStyleOption(&option, index);
    return option;
}

bool ParameterDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip && index.isValid()) {
        const QStyleOptionViewItem cell = cellOption(option, index);
        const QString text = cell.text;
        // The style's text margin is this metric plus one pixel on each side: with a metric of 2,
        // a cell 100 wide leaves 94 for text.
        const int room =
            option.rect.width() -
            2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &cell, view) + 1);
        const QString own = index.data(Qt::ToolTipRole).toString();
        if (!text.isEmpty() && cell.fontMetrics.horizontalAdvance(text) > room) {
            // The cell's own tooltip goes first, so a refusal's reason is not lost when the text
            // is cut too. The rectangle is in viewport coordinates, hence the viewport as widget;
            // the tip hides once the mouse leaves it.
            QToolTip::showText(event->globalPos(), own + plainToolTip(text), view->viewport(),
                               option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void ParameterDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
    // The base class goes first because it fills in the text and the model's own colours, which
    // the mixes below start from.
    QStyledItemDelegate::initStyleOption(option, index);
    QPalette& palette = option->palette;
    if (!(index.flags() & Qt::ItemIsEditable))
        palette.setColor(QPalette::Text,
                         mix(palette.color(QPalette::Text), palette.color(QPalette::Base), 0.4));
    if (index.data(ParameterTableModel::kInvalidRole).toBool()) {
        // Both colours are tinted because the selection is painted over the background brush. On a
        // white base the brush becomes about (236, 137, 137).
        option->backgroundBrush = mix(palette.color(QPalette::Base), kInvalidRed, 0.55);
        palette.setColor(QPalette::Highlight,
                         mix(palette.color(QPalette::Highlight), kInvalidRed, 0.6));
    }
}

QRect ParameterDelegate::arrowRect(const QRect& cell) {
    // The arrow's area is a square of the cell's height, capped at half the width so that the
    // value keeps the other half. A cell 100 by 20 starting at x = 0 gets x 80 to 99; one only 30
    // wide gets 15 to 29.
    const int side = qMin(cell.height(), cell.width() / 2);
    return QRect(cell.right() - side + 1, cell.top(), side, cell.height());
}

// A choice cell keeps room for its arrow; the current cell is framed over
// whatever the style drew, selection included.
void ParameterDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    if (hasChoices(index)) {
        QStyleOptionViewItem text = option;
        // Only the right edge moves, so text and arrow do not overlap. drawArrow gets the full
        // cell rectangle and works out the arrow's area from it again.
        text.rect.setRight(arrowRect(option.rect).left() - 1);
        QStyledItemDelegate::paint(painter, text, index);
        drawArrow(painter, cellOption(option, index));
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (view && view->currentIndex() == index)
        drawCurrentFrame(painter, cellOption(option, index));
}

void ParameterDelegate::drawArrow(QPainter* painter, const QStyleOptionViewItem& cell) const {
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : nullptr;
    if (!style)
        return;
    QStyleOptionViewItem panel = cell;
    // The base class painted only the narrowed part of the cell, so the background and selection
    // have to be continued under the arrow here.
    panel.rect = arrowRect(cell.rect);
    panel.text.clear();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);
    QStyleOption arrow;
    // initFrom fills the rectangle, palette and state from the whole widget, so the cell's own
    // values must be set after it.
    arrow.initFrom(widget);
    arrow.rect = panel.rect.adjusted(3, 3, -3, -3);
    arrow.palette = cell.palette;
    arrow.state = (cell.state & ~QStyle::State_HasFocus) | QStyle::State_Enabled;
    if (cell.state & QStyle::State_Selected)
        arrow.palette.setColor(QPalette::ButtonText, cell.palette.color(QPalette::HighlightedText));
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, widget);
}

// Drawn in the selection's text colour on a selected row, so that it stands
// out of the highlight on any theme.
void ParameterDelegate::drawCurrentFrame(QPainter* painter, const QStyleOptionViewItem& cell) {
    const bool selected = cell.state & QStyle::State_Selected;
    QPen pen(cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Highlight));
    pen.setWidth(2);
    // The view paints its other cells with the same painter, so the pen and brush must not leak
    // out.
    painter->save();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The two-pixel pen straddles its path, so an inset of one keeps the frame inside the cell: at
    // a width of 100 the path runs at 1 and 99 and the ink covers 0 to 2 and 98 to 100.
    painter->drawRect(QRectF(cell.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

// One click on a choice cell's arrow opens its list, once the view is done with the click.
bool ParameterDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                    const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::MouseButtonRelease && (index.flags() & Qt::ItemIsEditable)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            arrowRect(option.rect).contains(mouse->position().toPoint()) && hasChoices(index)) {
            // Rows may be removed or moved before the timer fires. A persistent index follows its
            // cell, or turns invalid, and then nothing opens.
            const QPersistentModelIndex cell(index);
            QTimer::singleShot(0, this, [this, cell] {
                if (cell.isValid())
                    emit editRequested(cell);
            });
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void ParameterDelegate::setPredefinedExpressions(const QStringList& expressions) {
    mPredefinedExpressions = expressions;
}

// The names an expression of `index`'s parameter may use: every other
// parameter of the shown collection, shown or filtered out.
QStringList ParameterDelegate::namesFor(const QModelIndex& index) {
    QStringList names;
    // The row is a filtered one, so it is turned into a parameter through the filter model. The
    // loop then walks the unfiltered table and leaves the parameter itself out by pointer, not by
    // name. An index of another model gives no names.
    const auto* rows = qobject_cast<const ParameterFilterModel*>(index.model());
    if (!rows)
        return names;
    const ParameterTableModel* table = rows->table();
    const ZrParameter* own = rows->parameterAt(index.row());
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->parameterAt(row) != own)
            names << table->index(row, ParameterTableModel::kNameColumn).data().toString();
    return names;
}

QWidget* ParameterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const {
    const QStringList choices = index.data(ParameterTableModel::kChoicesRole).toStringList();
    QWidget* editor = nullptr;
    if (!choices.isEmpty()) {
        auto* box = new QComboBox(parent);
        box->addItems(choices);
        int widest = 0;
        for (const QString& choice : choices)
            widest = qMax(widest, box->fontMetrics().horizontalAdvance(choice));
        // The list is as wide as its longest value, however narrow the cell.
        box->view()->setMinimumWidth(widest +
                                     box->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                     4 * box->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
                                     box->fontMetrics().averageCharWidth() * 2);
        // A chosen value is the whole edit: hand it over and close.
        connect(box, &QComboBox::activated, this, [this, box](int) {
            // createEditor is const but signals are not, hence the cast. The value must be
            // committed before closeEditor, which has the view dispose of the box. This path
            // bypasses handOver, so the list closes even when the value is refused.
            auto* self = const_cast<ParameterDelegate*>(this);
            emit self->commitData(box);
            emit self->closeEditor(box);
        });
        // The list opens with the editor, once the editor is in place.
        QTimer::singleShot(0, box, [box] { box->showPopup(); });
        editor = box;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        if (index.column() == ParameterTableModel::kExpressionColumn)
            new ExpressionCompleter(line, namesFor(index), mPredefinedExpressions);
        editor = line;
    }
    // The guarded pointer turns null by itself when the view deletes the editor. eventFilter and
    // refusalLabel compare against it to recognise the open editor.
    mpEditor = editor;
    return editor;
}

// What the user typed is theirs until handed over or dropped: a redraw of the
// cell (its invalid mark, another's change) leaves it alone.
void ParameterDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // A value that is not in the list leaves the box on the entry it already has.
        const int at = box->findText(index.data(Qt::EditRole).toString());
        if (at >= 0)
            box->setCurrentIndex(at);
        return;
    }
    // Setting the text from code clears the modified flag, so the first fill passes and only
    // typing blocks later ones. This also keeps a refused text in place.
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && line->isModified())
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}

void ParameterDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // A choice is handed over as its position in the list, under a role of its own, not as
        // text. An index of -1 means nothing is chosen, and the model is left alone.
        if (box->currentIndex() >= 0)
            model->setData(index, box->currentIndex(), ParameterTableModel::kChoiceRole);
        return;
    }
    // The result of setData is not looked at: a refusal reaches handOver through takeRefusal while
    // this call is still running.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

// A drop-down keeps the height its style needs, even in a short row.
void ParameterDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    if (!qobject_cast<QComboBox*>(editor))
        return;
    const int height = editor->sizeHint().height();
    if (height <= editor->height())
        return;
    QRect area = editor->geometry();
    // The box grows evenly around the cell's middle. A cell from y 100 to 115 with a hint of 24
    // has its centre at 107, so the box runs from 95 to 118. setTop leaves the bottom edge where
    // it was, so the height has to be set after it.
    area.setTop(area.center().y() - height / 2);
    area.setHeight(height);
    editor->setGeometry(area);
}

// The keys that hand a typed edit over do it here, as the base class would,
// except that a refused edit keeps its editor.
bool ParameterDelegate::eventFilter(QObject* watched, QEvent* event) {
    auto* line = qobject_cast<QLineEdit*>(watched);
    if (line && line == mpEditor && event->type() == QEvent::KeyPress) {
        if (const auto hint = handOverHint(*static_cast<QKeyEvent*>(event))) {
            // The line edit sees Return first, as with the base class.
            if (*hint != SubmitModelCache) {
                // Tab is handled at once and swallowed, or it would move the keyboard focus as
                // well.
                handOver(line, *hint);
                return true;
            }
            // The timer is tied to the line edit, so the hand-over is dropped if the editor is
            // gone by then.
            QTimer::singleShot(0, line, [this, line, hint] { handOver(line, *hint); });
            return false;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void ParameterDelegate::handOver(QLineEdit* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Committing runs the view's and the model's code, which may destroy the editor, so it is
    // checked before further use.
    const QPointer<QLineEdit> guard(editor);
    // A reason left from an earlier attempt would make an accepted edit look refused.
    mRefusal.clear();
    {
        mpHandingOver = editor;
        // Resets mpHandingOver however the block is left. The block ends before closeEditor, so a
        // refusal that arrives during closing is not taken for this edit's.
        const struct Done {
            QLineEdit*& handingOver;
            ~Done() { handingOver = nullptr; }
        } done{mpHandingOver};
        emit commitData(editor);
    }
    if (!guard)
        return;
    if (mRefusal.isEmpty()) {
        emit closeEditor(editor, hint);
        return;
    }
    // A repeated refusal in the same editor reuses its label; one made for an earlier editor is
    // replaced.
    if (!mpRefusal || mpRefusal->editor() != editor) {
        delete mpRefusal;
        mpRefusal = new RefusalLabel(editor);
    }
    mpRefusal->showReason(mRefusal);
    // The editor keeps the keyboard, so the user can correct the text straight away.
    editor->setFocus();
}
