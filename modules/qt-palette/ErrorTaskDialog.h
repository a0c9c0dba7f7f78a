// ErrorTaskDialog.h - the palette's message for a refused change.
//
// Laid out like a task dialog: a warning icon, the parameter the change was
// for, the main instruction (the refusing plug-in's message), the content (its
// second text, when there is one) and, behind a Details button, the status. It
// is not modal: the palette stays usable while it is open, and a new refusal
// replaces the texts of the open dialog. The texts come from plug-ins, so they
// are shown as plain text, never read as markup.
#pragma once

#include <zrparameter/platform/ZrErrorStatus.h>

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

class ErrorTaskDialog : public QDialog {
    Q_OBJECT

public:
    explicit ErrorTaskDialog(QWidget* parent = nullptr);

    // `parameter` names the parameter the change was for; empty when unknown.
    void showError(Zrk::ErrorStatus status, const QString& parameter, const QString& message,
                   const QString& detail);
    // A refusal whose status the palette does not know.
    void showError(const QString& parameter, const QString& message, const QString& detail);
    // Moves the open dialog off `area` (global coordinates), below it or else above it.
    void keepClearOf(const QRect& area);

    QString subject() const;
    QString instruction() const;
    QString content() const;
    QString footer() const;
    QPushButton* closeButton() const { return mpClose; }
    QToolButton* detailsButton() const { return mpDetails; }

private:
    QLabel* mpSubject;
    QLabel* mpInstruction;
    QLabel* mpContent;
    QLabel* mpFooter;
    QToolButton* mpDetails;
    QPushButton* mpClose;
};
