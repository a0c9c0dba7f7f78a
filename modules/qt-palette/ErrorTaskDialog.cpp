// ErrorTaskDialog.cpp - the palette's message for a refused change.
#include "ErrorTaskDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

// Builds one reusable message window whose labels are filled afresh for each refusal. The
// constructor makes the widgets and the Details toggle; both forms of showError() end up in the
// shorter one, which resets the window, shows it and raises it. The form with a status then adds
// the footer and its button. keepClearOf() works on the visible window only, so it has to follow
// showError().
ErrorTaskDialog::ErrorTaskDialog(QWidget* parent)
    : QDialog(parent), mpSubject(new QLabel(this)), mpInstruction(new QLabel(this)),
      mpContent(new QLabel(this)), mpFooter(new QLabel(this)), mpDetails(new QToolButton(this)),
      mpClose(nullptr) {
    setWindowTitle(tr("Parameters"));
    setModal(false);

    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);

    QFont large = mpInstruction->font();
    large.setPointSizeF(large.pointSizeF() * 1.25);
    large.setBold(true);
    mpInstruction->setFont(large);
    for (QLabel* label : {mpSubject, mpInstruction, mpContent, mpFooter}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // Disabled only to draw the status greyed; it stays hidden until Details is opened.
    mpFooter->setEnabled(false);
    mpFooter->hide();

    mpDetails->setText(tr("Details"));
    mpDetails->setCheckable(true);
    mpDetails->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mpDetails->setArrowType(Qt::RightArrow);
    // This runs for setChecked() as well as for a click, so showError() can fold the footer away
    // merely by unchecking the button.
    connect(mpDetails, &QToolButton::toggled, this, [this](bool open) {
        mpDetails->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        mpFooter->setVisible(open);
        adjustSize();
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    mpClose = buttons->button(QDialogButtonBox::Close);
    // Close has the reject role, so clicking it arrives here and hides the dialog, ready for the
    // next refusal.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 3, 1);
    layout->addWidget(mpSubject, 0, 1);
    layout->addWidget(mpInstruction, 1, 1);
    layout->addWidget(mpContent, 2, 1);
    layout->addWidget(mpDetails, 3, 0, 1, 2, Qt::AlignLeft);
    layout->addWidget(mpFooter, 4, 0, 1, 2);
    layout->addWidget(buttons, 5, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    setMinimumWidth(360);
}

void ErrorTaskDialog::showError(Zrk::ErrorStatus status, const QString& parameter,
                                const QString& message, const QString& detail) {
    // Has to come first: the shorter form clears the footer and hides the Details button, which
    // would undo the two steps below.
    showError(parameter, message, detail);
    mpFooter->setText(tr("Status: %1 (%2)")
                          .arg(QString::fromLatin1(Zrk::statusName(status)))
                          .arg(static_cast<int>(status)));
    mpDetails->show();
}

void ErrorTaskDialog::showError(const QString& parameter, const QString& message,
                                const QString& detail) {
    mpSubject->setText(parameter.isEmpty() ? QString()
                                           : tr("The change to %1 was refused.").arg(parameter));
    // An empty label is hidden so that it leaves no blank row above the instruction.
    mpSubject->setVisible(!parameter.isEmpty());
    mpInstruction->setText(message.isEmpty() ? tr("The change was refused.") : message);
    mpContent->setText(detail);
    mpContent->setVisible(!detail.isEmpty());
    mpFooter->clear();
    // Each refusal starts folded, even when the one before it was left open.
    mpDetails->setChecked(false);
    mpDetails->hide();
    adjustSize();
    show();
    raise();
}

// move() places the frame, so the frame is what keeps clear.
void ErrorTaskDialog::keepClearOf(const QRect& area) {
    const QRect frame = frameGeometry();
    if (!isVisible() || !frame.intersects(area))
        return;
    const QRect screenArea = screen()->availableGeometry();
    // bottom() is the last row inside the area, hence the 1. An area from 100 with height 200 ends
    // at 299, and the dialog goes to 300.
    int top = area.bottom() + 1;
    // With the screen ending at 1079, a frame 250 high fits at 300 but not at 900, where it would
    // reach 1150. For an area starting at 700 it then goes to 450.
    if (top + frame.height() > screenArea.bottom() + 1)
        top = area.top() - frame.height();
    move(frame.left(), top);
}

QString ErrorTaskDialog::subject() const {
    return mpSubject->text();
}

QString ErrorTaskDialog::instruction() const {
    return mpInstruction->text();
}

QString ErrorTaskDialog::content() const {
    return mpContent->text();
}

QString ErrorTaskDialog::footer() const {
    return mpFooter->text();
}
