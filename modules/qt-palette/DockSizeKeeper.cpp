// DockSizeKeeper.cpp - the palette window's size, floating and docked.
#include "DockSizeKeeper.h"

#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>

namespace {

// In average characters and lines of the palette's font: the fixed columns
// side by side, and a score of rows under the filter controls.
constexpr int kUsefulCharacters = 90;
constexpr int kUsefulLines = 24;

} // namespace

// The dock is also the parent, so the keeper is destroyed along with it.
DockSizeKeeper::DockSizeKeeper(QDockWidget* dock) : QObject(dock), mpDock(dock) {
    dock->installEventFilter(this);
    connect(dock, &QDockWidget::topLevelChanged, this, &DockSizeKeeper::floatingChanged);
}

QSize DockSizeKeeper::usefulSize() const {
    const QFontMetrics metrics = mpDock->fontMetrics();
    QSize useful(kUsefulCharacters * metrics.averageCharWidth(), kUsefulLines * metrics.height());
    // At most four fifths of the screen each way: 1000 by 700 available allows 800 by 560.
    if (const QScreen* screen = mpDock->screen())
        useful = useful.boundedTo(screen->availableSize() * 4 / 5);
    return useful;
}

bool DockSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
    // Only sizes seen while docked and visible count; the event is observed here, not consumed.
    if (watched == mpDock && event->type() == QEvent::Resize && !mpDock->isFloating() &&
        mpDock->isVisible())
        mDockedSize = mpDock->size();
    return QObject::eventFilter(watched, event);
}

void DockSizeKeeper::floatingChanged(bool floating) {
    if (floating) {
        // Kept apart from mDockedSize, which the resize on docking again overwrites before it
        // could be restored.
        mFloatedFrom = mDockedSize;
        mpDock->resize(mpDock->size().expandedTo(usefulSize()));
        return;
    }
    auto* window = qobject_cast<QMainWindow*>(mpDock->parentWidget());
    // The size is invalid until the dock has floated after being seen docked; there is nothing to
    // restore then.
    if (!window || !mFloatedFrom.isValid())
        return;
    // Docks along the top or bottom share the window's width, so only the height is theirs to
    // restore; at the sides it is the width.
    const Qt::DockWidgetArea area = window->dockWidgetArea(mpDock);
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea)
        window->resizeDocks({mpDock}, {mFloatedFrom.height()}, Qt::Vertical);
    else if (area != Qt::NoDockWidgetArea)
        window->resizeDocks({mpDock}, {mFloatedFrom.width()}, Qt::Horizontal);
}
