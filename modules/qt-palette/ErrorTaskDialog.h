// ErrorTaskDialog.h - the palette's message for a refused change.
//
// Laid out like a task dialog: a warning icon, the main instruction (the
// refusing plug-in's message), the content (its second text, when there is
// one) and a footer with the status. It is not modal: the palette stays usable
// while it is open, and a new refusal replaces the texts of the open dialog.
#pragma once

#include <zrparameter/platform/ZrErrorStatus.h>

#include <QDialog>

class QLabel;
class QPushButton;

class ErrorTaskDialog : public QDialog {
    Q_OBJECT

public:
    explicit ErrorTaskDialog(QWidget* parent = nullptr);

    void showError(Zrk::ErrorStatus status, const QString& message, const QString& detail);
    // A refusal whose status the palette does not know.
    void showError(const QString& message, const QString& detail);

    QString instruction() const;
    QString content() const;
    QString footer() const;
    QPushButton* closeButton() const { return mpClose; }

private:
    QLabel* mpInstruction;
    QLabel* mpContent;
    QLabel* mpFooter;
    QPushButton* mpClose;
};
