// RefusalLabel.cpp - the reason for a refused edit, shown beside its editor.
#include "RefusalLabel.h"

#include <QEvent>

// The label becomes a sibling of the editor, so both geometries share the parent's coordinates and
// place() needs no mapping. The editor must not be null. The label starts hidden and deletes
// itself once the editor is destroyed.
RefusalLabel::RefusalLabel(QWidget* editor) : QLabel(editor->parentWidget()), mpEditor(editor) {
    setTextFormat(Qt::PlainText);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setWordWrap(true);
    setFrameShape(QFrame::Box);
    setMargin(3);
    setAutoFillBackground(true);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    editor->installEventFilter(this);
    connect(editor, &QObject::destroyed, this, &QObject::deleteLater);
    hide();
}

void RefusalLabel::showReason(const QString& reason) {
    // The text goes in first, because place() measures the label by it.
    setText(reason);
    place();
    show();
    raise();
}

bool RefusalLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mpEditor) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            place();
        else if (event->type() == QEvent::Hide)
            hide();
    }
    return QLabel::eventFilter(watched, event);
}

void RefusalLabel::place() {
    if (!mpEditor || !parentWidget())
        return;
    const QRect editor = mpEditor->geometry();
    const int room = parentWidget()->width();
    const int width = qMin(qMax(sizeHint().width(), editor.width()), room);
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    const int left = qMax(0, qMin(editor.left(), room - width));
    // bottom() is the editor's last pixel row. With the editor on rows 70 to 89, a label 15 high
    // and a parent 100 high, 89 + 15 is not below 100, so the label takes rows 55 to 69.
    const bool below = editor.bottom() + height < parentWidget()->height();
    setGeometry(left, below ? editor.bottom() + 1 : editor.top() - height, width, height);
}
