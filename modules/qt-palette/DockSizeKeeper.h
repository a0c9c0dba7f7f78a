// DockSizeKeeper.h - the palette window's size, floating and docked.
//
// A dock window made to float keeps the size it had docked, which may be a
// strip too small to work in: it opens at least at a useful size (within the
// screen) instead. Docked again, it takes back the height (or, at a side, the
// width) it had docked before, not the size it floated at.
#pragma once

#include <QObject>
#include <QSize>

class QDockWidget;

class DockSizeKeeper : public QObject {
    Q_OBJECT

public:
    explicit DockSizeKeeper(QDockWidget* dock);

    // The size a floating palette opens at, at least.
    QSize usefulSize() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void floatingChanged(bool floating);

    QDockWidget* mpDock;
    QSize mDockedSize;  // the last size it had docked
    QSize mFloatedFrom; // the docked size when it last floated
};
