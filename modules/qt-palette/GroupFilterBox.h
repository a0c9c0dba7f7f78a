// GroupFilterBox.h - the drop-down of the palette's group filter.
//
// Groups may be added, renamed and deleted without the palette being told, so
// the box asks for a fresh list each time it opens.
#pragma once

#include <QComboBox>

class GroupFilterBox : public QComboBox {
    Q_OBJECT

public:
    explicit GroupFilterBox(QWidget* parent = nullptr);

    void showPopup() override;

signals:
    void popupAboutToShow();
};
