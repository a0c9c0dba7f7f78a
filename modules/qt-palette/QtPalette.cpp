// QtPalette.cpp - the parameters palette as a Qt Widgets dock window.
#include "QtPalette.h"

#include "DockSizeKeeper.h"
#include "ErrorTaskDialog.h"
#include "PaletteWidget.h"
#include "ParameterDelegate.h"
#include "ParameterFilterModel.h"
#include "ParameterTableModel.h"
#include "ParameterTableView.h"
#include "QtText.h"

#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QSet>

#include <cstdio>

namespace {

QStringList toStringList(const ZrArray<ZrString>& texts) {
    QStringList list;
    for (const ZrString& text : texts)
        list << toQString(text);
    return list;
}

} // namespace

QtPalette::QtPalette()
    : mpModel(std::make_unique<ParameterTableModel>()),
      mpRows(std::make_unique<ParameterFilterModel>(mpModel.get())) {
    QObject::connect(mpModel.get(), &ParameterTableModel::editRefused, mpModel.get(),
                     [this](Zrk::ErrorStatus status, const QString& message,
                            const QString& detail) { reportRefusal(status, message, detail); });
}

QtPalette::~QtPalette() {
    if (mpManager && ZrParameterManager::mpParamManager == mpManager)
        mpManager->removeReactor(this);
    if (mpDock && !mpDock->parent())
        delete mpDock;
}

bool QtPalette::hasApplication() const {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

QDockWidget* QtPalette::dock() {
    if (mpDock || !hasApplication())
        return mpDock;
    auto* dock = new QDockWidget(QObject::tr("Parameters"));
    dock->setObjectName(QStringLiteral("ParametersPalette"));
    new DockSizeKeeper(dock);
    auto* widget = new PaletteWidget(mpRows.get(), dock);
    dock->setWidget(widget);
    dock->hide();
    mpDock = dock;
    mpWidget = widget;
    mpDialog = new ErrorTaskDialog(widget);

    widget->delegate()->setPredefinedExpressions(toStringList(mPredefinedExpressions));
    widget->searchField()->setText(mpRows->searchPattern());
    widget->setFilterControlsHidden(mFilterTreeHidden);
    // The box is what the user sees: a group it no longer lists filters nothing.
    if (mpOwnFilter && !widget->showFilter(mpOwnFilter->getGroupIndex(), mpOwnFilter->isInverted()))
        useFilter(nullptr, nullptr);
    QObject::connect(widget, &PaletteWidget::filterChosen, widget,
                     [this] { applyFilterControls(); });
    QObject::connect(widget, &PaletteWidget::deleteRequested, widget,
                     [this](ZrParameter* parameter) { deleteParameter(parameter); });
    QObject::connect(widget, &PaletteWidget::addRequested, widget, [this] { addParameter(); });
    QObject::connect(widget, &PaletteWidget::pasteRefused, widget,
                     [this](const QString& message, const QString& detail) {
                         if (mpDialog)
                             mpDialog->showError(QString(), message, detail);
                     });
    QObject::connect(widget, &PaletteWidget::collectionChosen, widget,
                     [this](ZrParameterCollection* collection) {
                         if (ZrParameterManager* manager = liveManager(); manager && collection)
                             manager->setActiveCollection(collection);
                     });
    listCollections();
    return mpDock;
}

PaletteWidget* QtPalette::widget() const {
    return mpWidget;
}

ErrorTaskDialog* QtPalette::errorDialog() const {
    return mpDialog;
}

// The bridge hands over each new manager once: whatever the palette knew of an
// earlier one went with it, even when the new one has the old one's address.
void QtPalette::initialize(ZrParameterManager* manager) {
    if (liveManager())
        mpManager->removeReactor(this);
    forgetManager();
    mpManager = manager;
    if (mpManager)
        mpManager->addReactor(this);
    listCollections();
    dock();
}

// Lets go of everything the manager handed over: its collections and group
// collection may be destroyed before the next manager comes.
void QtPalette::forgetManager() {
    mpManager = nullptr;
    mpRegistering = nullptr;
    mpActive = nullptr;
    showCollection(nullptr);
    mpModel->setGroups(nullptr);
}

bool QtPalette::show(bool show, bool activate) {
    mShown = show;
    if (QDockWidget* window = dock()) {
        window->setVisible(show);
        if (show && activate) {
            window->raise();
            window->activateWindow();
        }
    }
    return true;
}

// Brings the palette back, docked where its host put it.
bool QtPalette::restore(bool restore) {
    if (restore) {
        if (QDockWidget* window = dock()) {
            if (window->isFloating() && window->parentWidget())
                window->setFloating(false);
            window->show();
        }
        mShown = true;
    }
    return IsVisible();
}

bool QtPalette::IsVisible() const {
    return mpDock ? !mpDock->isHidden() : mShown;
}

void QtPalette::cancelCurrentEdit() {
    if (mpWidget)
        mpWidget->view()->cancelEdit();
}

void QtPalette::setESWLockUpdate(bool lock) {
    mpModel->setUpdateLock(lock);
}

void QtPalette::setFilterLock(bool lock) {
    mpModel->setFilterLock(lock);
}

void QtPalette::SetImageListAndIndexPair(CImageList&, ZrParameterCollection* collection) {
    mpRegistering = collection;
}

Zrk::ErrorStatus QtPalette::updateParameterDataInUI(const ZrParameter* parameter) {
    if (!parameter)
        return Zrk::statusNullArgument;
    mpModel->updateParameter(parameter);
    return Zrk::statusOk;
}

// The palette shows one collection; the bulk fill at registration names its
// collection beforehand, and a single addition is known by its owner.
Zrk::ErrorStatus QtPalette::addParameterDataInUI(ZrParameter* parameter, int mode) {
    if (!parameter)
        return Zrk::statusNullArgument;
    ZrParameterCollection* shown = mpModel->collection();
    if (shown && (parameter->getOwner() == shown || (mode == 0 && mpRegistering == shown)))
        mpModel->addParameter(parameter);
    return Zrk::statusOk;
}

// A manager that goes says only this, once for each collection it still lists,
// after it has stopped being the manager.
void QtPalette::deleteParameterDataInUI(const ZrArray<ZrParameter*>& parameters) {
    mpModel->removeParameters(parameters);
    if (mpManager && !liveManager())
        forgetManager();
}

void QtPalette::repopulateGroupDataInUI(ZrParameterGroupCollection* groupCollection) {
    mpModel->setGroups(groupCollection);
    refresh(false);
    if (!groupCollection && !mpWidget)
        useFilter(nullptr, nullptr);
}

Zrk::ErrorStatus QtPalette::updateCurrentGroupDataInUI(const ZrParameter* parameter) {
    return updateParameterDataInUI(parameter);
}

void QtPalette::showErrorTaskDialog(Zrk::ErrorStatus status, const ZrString& message,
                                    const ZrString& detail) {
    ++mRefusalsShown;
    mpModel->describeRefusal(toQString(message));
    reportRefusal(status, toQString(message), toQString(detail));
}

// The dialog names the parameter being edited and stays off the row the user looks at.
// An open editor or a paste shows its own refusals; the dialog is for the rest.
void QtPalette::reportRefusal(Zrk::ErrorStatus status, const QString& message,
                              const QString& detail) {
    if (mpWidget && mpWidget->takeRefusal(message, detail))
        return;
    if (!mpDialog) {
        std::fprintf(stderr, "[palette] %s: %s", Zrk::statusName(status),
                     message.toUtf8().constData());
        if (!detail.isEmpty())
            std::fprintf(stderr, " (%s)", detail.toUtf8().constData());
        std::fprintf(stderr, "\n");
        return;
    }
    mpDialog->showError(status, mpModel->editedParameterName(), message, detail);
    if (!mpWidget)
        return;
    const ParameterTableView* view = mpWidget->view();
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return;
    const QWidget* viewport = view->viewport();
    const QRect cell = view->visualRect(current);
    const QRect row(viewport->mapToGlobal(QPoint(0, cell.top())),
                    QSize(viewport->width(), cell.height()));
    mpDialog->keepClearOf(row);
}

void QtPalette::markInvalidCell() {
    mpModel->markEditedCellInvalid();
}

bool QtPalette::isListControlDeleted() const {
    return mpWidget.isNull();
}

// A forced refresh reads everything afresh; a plain one redraws what is shown
// and lists the groups again, whose names may have changed without a word.
void QtPalette::refresh(bool force) {
    if (force)
        mpModel->rebuild();
    if (!mpWidget)
        return;
    if (mpWidget->repopulateGroups()) {
        applyFilterControls();
    } else if (mpOwnFilter) {
        short index = -1;
        QString name;
        if (mpWidget->chosenGroup(index, name) && index == mpOwnFilter->getGroupIndex())
            mpOwnFilter->renameGroupFilter(toZrString(name));
    }
    mpWidget->view()->viewport()->update();
}

Zrk::ErrorStatus QtPalette::setPredefinedExpressions(const ZrArray<ZrString>& expressions) {
    mPredefinedExpressions = expressions;
    if (mpWidget)
        mpWidget->delegate()->setPredefinedExpressions(toStringList(expressions));
    return Zrk::statusOk;
}

void QtPalette::getPredefinedExpressions(ZrArray<ZrString>& expressions) const {
    expressions = mPredefinedExpressions;
}

// Only a registered collection's parameters tell the palette of their changes,
// so an active collection is shown once it is registered.
void QtPalette::activeCollectionChanged(ZrParameterCollection* collection) {
    mpActive = collection;
    ZrParameterManager* manager = liveManager();
    const bool registered = manager && manager->getCollections().contains(collection);
    showCollection(registered ? collection : nullptr);
}

void QtPalette::showCollection(ZrParameterCollection* collection) {
    mpModel->setCollection(collection);
    listCollections();
}

void QtPalette::listCollections() {
    ZrParameterManager* manager = liveManager();
    if (mpWidget)
        mpWidget->showCollections(manager ? manager->getCollections()
                                          : ZrArray<ZrParameterCollection*>(),
                                  mpModel->collection());
}

// The manager the bridge handed over, while it lives.
ZrParameterManager* QtPalette::liveManager() const {
    return mpManager && mpManager == ZrParameterManager::mpParamManager ? mpManager : nullptr;
}

void QtPalette::resetSearchPattern() {
    if (mpWidget)
        mpWidget->searchField()->clear();
    mpRows->setSearchPattern(QString());
}

void QtPalette::hideFilterTree(bool hide) {
    mFilterTreeHidden = hide;
    if (mpWidget) {
        mpWidget->setFilterControlsHidden(hide);
        if (hide)
            mpWidget->showFilter(-1, false);
    }
    if (hide)
        useFilter(nullptr, nullptr);
}

void QtPalette::setFilter(ZrParameterFilter* filter) {
    if (auto* group = dynamic_cast<ZrParameterGroupFilter*>(filter)) {
        ZrString name;
        group->getGroupName(name);
        auto copy = std::make_unique<ZrParameterGroupFilter>(name, group->getGroupIndex());
        copy->setInvertFilter(group->isInverted());
        if (mpWidget && !mpWidget->showFilter(group->getGroupIndex(), group->isInverted()))
            copy.reset();
        useFilter(std::move(copy), nullptr);
        return;
    }
    if (mpWidget)
        mpWidget->showFilter(-1, false);
    useFilter(nullptr, filter);
}

void QtPalette::setCurrentRow(const ZrParameter* parameter) {
    if (mpWidget)
        mpWidget->selectParameter(parameter);
}

// The rows move to the new filter before the old one is freed. The same filter
// again is applied afresh: a host's filter may have changed its mind.
void QtPalette::useFilter(std::unique_ptr<ZrParameterGroupFilter> filter,
                          ZrParameterFilter* other) {
    ZrParameterFilter* next = filter ? filter.get() : other;
    if (!next && !mpFilter)
        return;
    mpFilter = next;
    mpRows->setFilter(next);
    mpOwnFilter = std::move(filter);
}

void QtPalette::applyFilterControls() {
    if (!mpWidget)
        return;
    short index = -1;
    QString name;
    if (!mpWidget->chosenGroup(index, name)) {
        useFilter(nullptr, nullptr);
        return;
    }
    const bool inverted = mpWidget->isInverted();
    if (mpOwnFilter && mpFilter == mpOwnFilter.get() && mpOwnFilter->getGroupIndex() == index &&
        mpOwnFilter->isInverted() == inverted) {
        mpOwnFilter->renameGroupFilter(toZrString(name));
        return;
    }
    auto filter = std::make_unique<ZrParameterGroupFilter>(toZrString(name), index);
    filter->setInvertFilter(inverted);
    useFilter(std::move(filter), nullptr);
}

void QtPalette::deleteParameter(ZrParameter* parameter) {
    ZrParameterManager* manager = liveManager();
    if (!manager)
        return;
    ZrArray<ZrParameter*> doomed;
    doomed.append(parameter);
    const int shownBefore = mRefusalsShown;
    manager->deleteParameters(doomed);
    // A collection that said why has been heard already.
    if (mpModel->holds(parameter) && mpDialog && mRefusalsShown == shownBefore)
        mpDialog->showError(
            toQString(parameter->getName()),
            QObject::tr("\"%1\" was not deleted.").arg(toQString(parameter->getName())),
            QObject::tr("The collection that holds it refused the deletion."));
}

// As the console's add does: made by the active collection, listed, then
// given a free name of the form p1, p2, ... that the user may type over.
void QtPalette::addParameter() {
    ZrParameterManager* manager = liveManager();
    if (!manager)
        return;
    ZrParameter* parameter = nullptr;
    Zrk::ErrorStatus status = manager->createParameter(parameter);
    if (status == Zrk::statusOk && !parameter)
        status = Zrk::statusNullItem;
    if (status == Zrk::statusOk)
        status = manager->addParameter(parameter);
    if (status != Zrk::statusOk) {
        if (mpDialog)
            mpDialog->showError(status, QString(), QObject::tr("No parameter was added."),
                                QObject::tr("The collection refused to make one."));
        return;
    }
    QSet<QString> taken;
    for (const ZrParameter* other : manager->getActiveCollection()->getParameters())
        if (other)
            taken.insert(toQString(other->getName()));
    int number = 1;
    while (taken.contains(QStringLiteral("p%1").arg(number)))
        ++number;
    parameter->setName(toZrString(QStringLiteral("p%1").arg(number)));
    reveal(parameter);
    if (mpWidget)
        mpWidget->editName(parameter);
}

// A search or a group filter that hides the new parameter gives way to it.
void QtPalette::reveal(const ZrParameter* parameter) {
    if (mpRows->rowOf(parameter) >= 0 || !mpWidget)
        return;
    resetSearchPattern();
    if (mpRows->rowOf(parameter) >= 0)
        return;
    mpWidget->showFilter(-1, false);
    useFilter(nullptr, nullptr);
}

void QtPalette::collectionRegistered(ZrParameterCollection* collection) {
    if (collection == mpActive && collection != mpModel->collection())
        mpModel->setCollection(collection);
    listCollections();
}

void QtPalette::collectionUnregistered(ZrParameterCollection*) {
    listCollections();
}

void QtPalette::collectionToBeUnregistered(ZrParameterCollection* collection) {
    if (collection == mpRegistering)
        mpRegistering = nullptr;
    if (collection == mpActive)
        mpActive = nullptr;
    if (collection == mpModel->collection())
        showCollection(nullptr);
}

void QtPalette::groupCollectionToBeUnregistered(ZrParameterGroupCollection* groupCollection) {
    if (groupCollection == mpModel->groups())
        repopulateGroupDataInUI(nullptr);
}
