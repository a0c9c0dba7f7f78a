// ErrorTaskDialog.cpp - the palette's message for a refused change.
#include "ErrorTaskDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

ErrorTaskDialog::ErrorTaskDialog(QWidget* parent)
    : QDialog(parent), mpInstruction(new QLabel(this)), mpContent(new QLabel(this)),
      mpFooter(new QLabel(this)), mpClose(nullptr) {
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
    mpInstruction->setWordWrap(true);
    mpContent->setWordWrap(true);
    mpFooter->setEnabled(false);
    for (QLabel* label : {mpInstruction, mpContent, mpFooter})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    mpClose = buttons->button(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1);
    layout->addWidget(mpInstruction, 0, 1);
    layout->addWidget(mpContent, 1, 1);
    layout->addWidget(mpFooter, 2, 0, 1, 2);
    layout->addWidget(buttons, 3, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    setMinimumWidth(360);
}

void ErrorTaskDialog::showError(Zrk::ErrorStatus status, const QString& message,
                                const QString& detail) {
    showError(message, detail);
    mpFooter->setText(tr("Status: %1 (%2)")
                          .arg(QString::fromLatin1(Zrk::statusName(status)))
                          .arg(static_cast<int>(status)));
    mpFooter->show();
}

void ErrorTaskDialog::showError(const QString& message, const QString& detail) {
    mpInstruction->setText(message.isEmpty() ? tr("The change was refused.") : message);
    mpContent->setText(detail);
    mpContent->setVisible(!detail.isEmpty());
    mpFooter->clear();
    mpFooter->hide();
    show();
    raise();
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
