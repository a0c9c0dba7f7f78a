// ParameterDelegate.cpp - the editors of the palette's cells.
#include "ParameterDelegate.h"

#include "ParameterTableModel.h"
#include "QtText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QToolTip>

namespace {

// `from` moved towards `to` by `share` (0 to 1).
QColor mix(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(
        static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

const QColor kInvalidRed(220, 40, 40);

} // namespace

ParameterDelegate::ParameterDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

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
        const int room =
            option.rect.width() -
            2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &cell, view) + 1);
        const QString own = index.data(Qt::ToolTipRole).toString();
        if (!text.isEmpty() && cell.fontMetrics.horizontalAdvance(text) > room) {
            QToolTip::showText(event->globalPos(), own + plainToolTip(text), view->viewport(),
                               option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void ParameterDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    QPalette& palette = option->palette;
    if (!(index.flags() & Qt::ItemIsEditable))
        palette.setColor(QPalette::Text,
                         mix(palette.color(QPalette::Text), palette.color(QPalette::Base), 0.4));
    if (index.data(ParameterTableModel::kInvalidRole).toBool()) {
        option->backgroundBrush = mix(palette.color(QPalette::Base), kInvalidRed, 0.55);
        palette.setColor(QPalette::Highlight,
                         mix(palette.color(QPalette::Highlight), kInvalidRed, 0.6));
    }
}

void ParameterDelegate::setPredefinedExpressions(const QStringList& expressions) {
    mPredefinedExpressions = expressions;
}

QWidget* ParameterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const {
    const QStringList choices = index.data(ParameterTableModel::kChoicesRole).toStringList();
    QWidget* editor = nullptr;
    if (!choices.isEmpty()) {
        auto* box = new QComboBox(parent);
        box->addItems(choices);
        // A chosen value is the whole edit: hand it over and close.
        connect(box, &QComboBox::activated, this, [this, box](int) {
            auto* self = const_cast<ParameterDelegate*>(this);
            emit self->commitData(box);
            emit self->closeEditor(box);
        });
        editor = box;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        if (index.column() == ParameterTableModel::kExpressionColumn &&
            !mPredefinedExpressions.isEmpty()) {
            auto* completer = new QCompleter(mPredefinedExpressions, line);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            completer->setFilterMode(Qt::MatchContains);
            line->setCompleter(completer);
        }
        editor = line;
    }
    mpEditor = editor;
    return editor;
}

void ParameterDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const int at = box->findText(index.data(Qt::EditRole).toString());
        if (at >= 0)
            box->setCurrentIndex(at);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void ParameterDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        if (box->currentIndex() >= 0)
            model->setData(index, box->currentIndex(), ParameterTableModel::kChoiceRole);
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}
