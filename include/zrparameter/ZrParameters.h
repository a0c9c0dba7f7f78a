/// @file
/// ZrParameters.h - every public header of the ZrParameter framework.
///
/// One include for a plug-in: every public header but the framework module's own entry
/// points (module/ZrModuleEntry.h), which only a host includes.
#pragma once

#include <zrparameter/platform/KvHostTaskDialog.h>
#include <zrparameter/platform/ZrApDocManager.h>
#include <zrparameter/platform/ZrArray.h>
#include <zrparameter/platform/ZrAssocErrorUtil.h>
#include <zrparameter/platform/ZrDbDatabase.h>
#include <zrparameter/platform/ZrDbEvalVariant.h>
#include <zrparameter/platform/ZrDbObject.h>
#include <zrparameter/platform/ZrEdCommand.h>
#include <zrparameter/platform/ZrErrorStatus.h>
#include <zrparameter/platform/ZrExport.h>
#include <zrparameter/platform/ZrHeapOperators.h>
#include <zrparameter/platform/ZrHost.h>
#include <zrparameter/platform/ZrHostApi.h>
#include <zrparameter/platform/ZrResource.h>
#include <zrparameter/platform/ZrRxDictionary.h>
#include <zrparameter/platform/ZrRxDynamicLinker.h>
#include <zrparameter/platform/ZrRxObject.h>
#include <zrparameter/platform/ZrString.h>
#include <zrparameter/platform/ZrWindowsTypes.h>

#include <zrparameter/host/ZrDefaultCoreServices.h>
#include <zrparameter/host/ZrDefaultDbServices.h>
#include <zrparameter/host/ZrDefaultHeapServices.h>
#include <zrparameter/host/ZrDefaultRuntimeServices.h>
#include <zrparameter/host/ZrModuleLoader.h>

#include <zrparameter/model/ZrParameter.h>
#include <zrparameter/model/ZrParameterProperty.h>
#include <zrparameter/model/ZrParameterReactor.h>
#include <zrparameter/model/ZrParameterValueSet.h>
#include <zrparameter/model/ZrValueProperty.h>
#include <zrparameter/testing/ZrParameterProtocolChecker.h>

#include <zrparameter/collections/ZrParameterCollection.h>
#include <zrparameter/collections/ZrParameterFilter.h>
#include <zrparameter/collections/ZrParameterGroupCollection.h>

#include <zrparameter/palette/IZrApParameterManagerESWHost.h>
#include <zrparameter/palette/ZrApParameterManagerESW.h>

#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/manager/ZrParameterManagerReactor.h>
#include <zrparameter/manager/ZrParameterObservers.h>

#include <zrparameter/module/ZrModuleExport.h>
#include <zrparameter/module/ZrModuleState.h>
#include <zrparameter/module/ZrPluginModule.h>
#include <zrparameter/platform/ZrModuleMessages.h>

#include <zrparameter/editing/ZrApDocLock.h>
#include <zrparameter/editing/ZrParameterUtil.h>
#include <zrparameter/editing/ZrParameterUtilDialogs.h>
#include <zrparameter/editing/ZrParameterFile.h>
#include <zrparameter/editing/ZrParameterJournal.h>
#include <zrparameter/editing/ZrParameterRecord.h>
#include <zrparameter/editing/ZrPmUndoBracket.h>

#include <zrparameter/expressions/ZrExpression.h>
#include <zrparameter/expressions/ZrExpressionParameter.h>
#include <zrparameter/expressions/ZrExpressionTable.h>

#include <zrparameter/hostdialogs/ZrApHostDialog.h>
#include <zrparameter/hostdialogs/ZrApHostDialogParams.h>

/// @mainpage ZrParameter API reference
///
/// ZrParameter is the parameters framework of a CAD host's plug-in modules. A plug-in
/// derives its parameters (ZrParameter), properties (ZrParameterProperty), collections
/// (ZrParameterCollection) and group collection (ZrParameterGroupCollection); the framework
/// runs the change protocol, tells the reactors, keeps the process-wide
/// ZrParameterManager and talks to the parameters palette through the palette bridge
/// (ZrApParameterManagerESW). Include `<zrparameter/ZrParameters.h>`.
///
/// @section ownership Who owns what
///
/// - A parameter's properties: the parameter, which deletes them in
///   ZrParameter::removeProperty() and its destructor.
/// - A parameter: its concrete collection. The framework never deletes one; the
///   collection does, in ZrParameterCollection::deleteParametersInternal() or later.
/// - A value set that getValueSet() hands out: the parameter or property that hands it
///   out. The framework never creates or deletes one.
/// - Collections and the group collection: the plug-in module. The manager points to them
///   while they are registered.
/// - Reactors, property enablers and filters: whoever creates them. Parameters,
///   collections and the manager point to them while they are attached.
/// - The palette host: the palette module. The bridge points to it while it is installed
///   (ZrApParameterManagerESW::setHost()).
/// - The manager: a singleton that ZrParameterManager::getInstance() creates and
///   ZrParameterManager::destroy() or the unload message deletes.
/// - The palette bridge and the palette's collection observer: the framework. Both are
///   process-wide and never freed.
///
/// Whatever the framework only points to must be detached (unregistered, removed,
/// uninstalled) before it is destroyed.
///
/// @section plugin A plug-in's life
///
/// 1. On ZrRx::kInitAppMsg the plug-in creates its collections and group collection,
///    registers each collection (ZrParameterManager::registerCollection()), makes one the
///    active collection (ZrParameterManager::setActiveCollection()) and registers the
///    group collection (ZrParameterManager::registerParameterGroupCollection()).
/// 2. A new parameter is created with ZrParameterManager::createParameter(), added with
///    ZrParameterManager::addParameter() and named with ZrParameter::setName() and
///    ZrParameter::setExpression(); see ZrParameter.
/// 3. Every change goes through the change protocol of ZrParameter, whose veto hooks the
///    plug-in implements; reactors hear of each change, and the manager's observers pass
///    it on to the palette.
/// 4. On ZrRx::kUnloadAppMsg the plug-in unregisters its group collection and
///    collections, then deletes them.
///
/// @section results Results
///
/// Operations answer a Zrk::ErrorStatus; nothing throws. statusOk is success, and a veto
/// hook's status reaches the caller unchanged. The host's formatting and parsing
/// functions answer hostCallOk instead: see ZrErrorStatus.h for why there are two.
/// Model code runs the same without a palette, whose bridge then answers fixed defaults
/// (IZrApParameterManagerESWHost).
