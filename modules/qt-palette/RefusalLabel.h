// RefusalLabel.h - the reason for a refused edit, shown beside its editor.
//
// A refused edit keeps its editor open with the typed text, so that the user
// can correct it or press Escape; this label says why, right under the editor
// (above it when there is no room below), inside the editor's parent. It
// follows the editor when the table scrolls and goes with it. The reason comes
// from a plug-in, so it is shown as plain text, never read as markup.
#pragma once

#include <QLabel>
#include <QPointer>

class RefusalLabel : public QLabel {
    Q_OBJECT

public:
    explicit RefusalLabel(QWidget* editor);

    QWidget* editor() const { return mpEditor; }
    void showReason(const QString& reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QPointer<QWidget> mpEditor;
};
