// ZrParameters.h - every public header of the ZrParameter framework.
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
#include <zrparameter/model/ZrParameterProtocolChecker.h>
#include <zrparameter/model/ZrParameterReactor.h>
#include <zrparameter/model/ZrParameterValueSet.h>

#include <zrparameter/collections/ZrParameterCollection.h>
#include <zrparameter/collections/ZrParameterFilter.h>
#include <zrparameter/collections/ZrParameterGroupCollection.h>

#include <zrparameter/palette/IZrApParameterManagerESWHost.h>
#include <zrparameter/palette/ZrApParameterManagerESW.h>

#include <zrparameter/manager/ZrParameterManager.h>
#include <zrparameter/manager/ZrParameterManagerReactor.h>
#include <zrparameter/manager/ZrParameterObservers.h>

#include <zrparameter/module/ZrModuleExport.h>
#include <zrparameter/module/ZrModuleMessages.h>
#include <zrparameter/module/ZrModuleState.h>
#include <zrparameter/module/ZrPluginModule.h>

#include <zrparameter/editing/ZrApDocLock.h>
#include <zrparameter/editing/ZrParameterUtil.h>
#include <zrparameter/editing/ZrParameterUtilDialogs.h>
#include <zrparameter/editing/ZrPmUndoBracket.h>

#include <zrparameter/hostdialogs/ZrApHostDialog.h>
#include <zrparameter/hostdialogs/ZrApHostDialogParams.h>
