// GroupFilterBox.cpp - the drop-down of the palette's group filter.
#include "GroupFilterBox.h"

GroupFilterBox::GroupFilterBox(QWidget* parent) : QComboBox(parent) {}

void GroupFilterBox::showPopup() {
    emit popupAboutToShow();
    QComboBox::showPopup();
}
